#pragma once
// The Uzi's bolt: back to z 0.1162 and home again on every shot. It tests the limit before it
// moves, so a tick that finds the bolt past the limit changes phase without moving it.
#include "weapons/partSlider.h"

class UziMoveBolt : public partSlider {
public:
    UziMoveBolt();
    // One shot's stroke.
    void moveBolt();
};
