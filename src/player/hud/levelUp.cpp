/*
 * Shows a banner and hides it through a delayed call by name, so initStrike must stay registered
 * under that name.
 */
#include "player/hud/levelUp.h"

#include "platform/reflect/registry.h"

void levelUp::start() {
    if (pannel)
        pannel->setActive(false);
}

void levelUp::Up() {
    if (pannel)
        pannel->setActive(true);
    // Level-ups at 0 s and 3 s hide the banner at 8 s; without the cancel, the first call would
    // hide it at 5 s.
    cancelInvoke("initStrike");
    invoke("initStrike", kBannerSeconds);
}

void levelUp::initStrike() {
    if (pannel)
        pannel->setActive(false);
}

NF_COMPONENT(levelUp) {
    t.field("pannel", &levelUp::pannel);
    t.method("initStrike", &levelUp::initStrike);
}
