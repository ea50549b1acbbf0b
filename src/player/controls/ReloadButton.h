#pragma once
// The reload button: a press starts a manual reload of the gun in hand (the first active gun in
// the scene) when its magazine is not full. The gun keeps firing from what is left meanwhile.
#include "platform/scene/component.h"

class ReloadButton : public nf::Component {
public:
    void onPointerDown(const nf::PointerEvent& event) override;
};
