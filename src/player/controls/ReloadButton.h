#pragma once
// The reload button. Its press is where a manual reload starts: the gun base will take it (the
// first gun in the scene reloads when its magazine is not full). There is no gun in the game
// yet, so today a press is taken and changes nothing.
#include "platform/scene/component.h"

class ReloadButton : public nf::Component {
public:
    void onPointerDown(const nf::PointerEvent& event) override;
};
