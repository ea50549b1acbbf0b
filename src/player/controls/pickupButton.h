#pragma once
// A flag button: the first press sets Pressed and it stays set (only a new start clears it).
// Nothing in the game reads the flag yet.
#include "platform/scene/component.h"

class pickupButton : public nf::Component {
public:
    bool Pressed = false; // false at start; true from the first press on

    void start() override;
    void onPointerDown(const nf::PointerEvent& event) override;
};
