#pragma once
// The fire button: Pressed is true while a finger holds it. The guns read it to fire.
#include "platform/scene/component.h"

class shotButton : public nf::Component {
public:
    bool Pressed = false; // held; false at start

    void start() override;
    void onPointerDown(const nf::PointerEvent& event) override;
    void onPointerUp(const nf::PointerEvent& event) override;
};
