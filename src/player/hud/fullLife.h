#pragma once
// An object that refills the player's health and shield each time the body "thePlayer" starts
// touching it. It stays and works again at the next contact.
#include "platform/scene/component.h"

class fullLife : public nf::Component {
public:
    void onCollisionEnter(const nf::Collision& collision) override;
};
