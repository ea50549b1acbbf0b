#pragma once
// Driving button of the car controls: while held it brakes, then reverses (v = -1).
#include "vehicles/DrivingButton.h"
#include "vehicles/carUpdateScript.h"

class carDownScript : public DrivingButton {
public:
    carDownScript() : DrivingButton(&carUpdateScript::v, -1) {}
};
