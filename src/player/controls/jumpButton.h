#pragma once
// The jump button: a press makes the player controller jump.
#include "platform/scene/component.h"

class Controllers;

class jumpButton : public nf::Component {
public:
    nf::Ref<Controllers> player; // the player controller, found by type at start

    void start() override;
    void onPointerDown(const nf::PointerEvent& event) override;
};
