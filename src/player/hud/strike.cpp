/*
 * Counts kills and lets a delayed initStrike(), found by its registered name, end the streak.
 */
#include "player/hud/strike.h"

#include "platform/reflect/registry.h"

#include <string>

void strike::start() {
    if (pannel)
        pannel->setActive(false);
}

int strike::addStrike() {
    ++strikeCount;
    // Each kill replaces the pending end: kills at 0, 2 and 4 s return 1, 2 and 3, and the streak
    // ends at 7 s. Without the cancel, the first kill's call would end it at 3 s.
    cancelInvoke("initStrike");
    invoke("initStrike", kStreakGapSeconds);
    if (strikeCount < 2)
        return strikeCount;
    if (strikeCountTxt)
        strikeCountTxt->setText(std::to_string(strikeCount));
    if (pannel)
        pannel->setActive(true);
    return strikeCount;
}

void strike::initStrike() {
    if (pannel)
        pannel->setActive(false);
    strikeCount = 0;
}

NF_COMPONENT(strike) {
    t.field("pannel", &strike::pannel);
    t.field("strikeCountTxt", &strike::strikeCountTxt);
    t.method("initStrike", &strike::initStrike);
}
