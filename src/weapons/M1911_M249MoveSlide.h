#pragma once
// The slide of the pistol and of the machine gun: back and home again on every shot. One class
// serves both guns; each shot says which gun's positions to use.
#include "weapons/partSlider.h"

class M1911_M249MoveSlide : public partSlider {
public:
    // One shot's stroke, with the pistol's positions or the machine gun's.
    void moveSlide(bool pistol);
};
