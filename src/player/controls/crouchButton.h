#pragma once
// A flag button: each press toggles isCrouch. While it holds, the body crouches (PlayerCrouch).
#include "platform/scene/component.h"

class crouchButton : public nf::Component {
public:
    bool isCrouch = false; // toggled by every press

    void onPointerDown(const nf::PointerEvent& event) override;
};
