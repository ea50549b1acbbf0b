#pragma once
// The upgrade button: buys the next upgrade level of the gun on the display stand with coins,
// up to level 10. The coins are written before the level, so a crash between the two writes
// never gives an upgrade for nothing.
#include "platform/scene/component.h"

class ChangeGun;
class SwitchGun;

class shopController : public nf::Component {
public:
    nf::Ref<ChangeGun> changeGun; // the scene's first display stand, found when created
    nf::Ref<SwitchGun> sw;        // the scene's first gun list, found when created

    // The click of the upgrade button; a try of the random interstitial whatever follows.
    void buy();

    void awake() override;
};
