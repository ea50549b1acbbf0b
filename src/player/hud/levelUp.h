#pragma once
// The level-up banner: shown when a kill raises the stored level, hidden kBannerSeconds of game
// time after the last level-up.
#include "platform/scene/component.h"

class levelUp : public nf::Component {
public:
    // [Units: s] of game time the banner stays after a level-up.
    static constexpr float kBannerSeconds = 5;

    nf::Ref<nf::GameObject> pannel; // the level-up banner

    // Hides the banner.
    void start() override;

    // Shows the banner and (re)starts its time.
    void Up();
    // Hides the banner. Called by name when the banner's time is over.
    void initStrike();
};
