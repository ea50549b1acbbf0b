#pragma once
// The kill streak: kills less than kStreakGapSeconds apart form a streak whose count multiplies
// each kill's pay. From the second kill of a streak a banner shows the count; it hides, and the
// count drops to 0, kStreakGapSeconds after the last kill (game time: it waits while paused).
#include "platform/scene/component.h"
#include "platform/ui/text.h"
#include "progress/kill_pay.h"

class strike : public nf::Component {
public:
    // [Units: s] of game time after a kill within which the next kill continues the streak.
    static constexpr float kStreakGapSeconds = progress::kStreakGapSeconds;

    nf::Ref<nf::GameObject> pannel;   // the streak banner
    nf::Ref<nf::Text> strikeCountTxt; // the count on the banner
    int strikeCount = 0;              // kills in the running streak [Limit: >= 0]

    // Hides the banner.
    void start() override;

    // Counts a kill into the streak and returns the streak's count (1 for a kill that starts a
    // new streak, which shows no banner).
    int addStrike();
    // Ends the streak: hides the banner, count 0. Called by name after the streak gap.
    void initStrike();
};
