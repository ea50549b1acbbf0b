#pragma once
// The reload button: a press reloads the gun in use when its magazine is not full; with a full
// magazine (or no gun) it does nothing.
#include "platform/scene/component.h"

class ReloadButton : public nf::Component {
public:
    void onPointerDown(const nf::PointerEvent& event) override;
};
