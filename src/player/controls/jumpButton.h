#pragma once
// The jump button: a press makes the player controller jump.
#include "platform/scene/component.h"

class PlayerBody;

class jumpButton : public nf::Component {
public:
    nf::Ref<PlayerBody> player; // the player controller, found by type at start

    void start() override;
    void onPointerDown(const nf::PointerEvent& event) override;
};
