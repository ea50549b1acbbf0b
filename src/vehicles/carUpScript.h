#pragma once
// Driving button of the car controls: while held it drives forward (v = 1).
#include "vehicles/DrivingButton.h"
#include "vehicles/carUpdateScript.h"

class carUpScript : public DrivingButton {
public:
    carUpScript() : DrivingButton(&carUpdateScript::v, 1) {}
};
