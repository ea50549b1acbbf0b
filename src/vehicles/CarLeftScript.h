#pragma once
// Driving button of the car controls: while held it steers left (h = 1).
#include "vehicles/DrivingButton.h"
#include "vehicles/carUpdateScript.h"

class CarLeftScript : public DrivingButton {
public:
    CarLeftScript() : DrivingButton(&carUpdateScript::h, 1) {}
};
