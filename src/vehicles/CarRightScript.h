#pragma once
// Driving button of the car controls: while held it steers right (h = -1).
#include "vehicles/DrivingButton.h"
#include "vehicles/carUpdateScript.h"

class CarRightScript : public DrivingButton {
public:
    CarRightScript() : DrivingButton(&carUpdateScript::h, -1) {}
};
