#pragma once
// A flag button: the first press sets Pressed and it stays set (only a new start clears it).
// Each press also takes the nearest pick-up within kReach of the player's body that can be
// taken (a health or shield item is left while its bar is full, as walking onto it would leave
// it), with the same effect as walking onto it. While game time is stopped nothing is taken.
#include "platform/scene/component.h"

class PlayerBody;

class pickupButton : public nf::Component {
public:
    // [Units: m] from the body's centre to the item's, in a straight line.
    static constexpr float kReach = 3;

    bool Pressed = false;       // false at start; true from the first press on
    nf::Ref<PlayerBody> player; // the player controller, found by type at start

    void start() override;
    void onPointerDown(const nf::PointerEvent& event) override;

private:
    void takeNearest();
};
