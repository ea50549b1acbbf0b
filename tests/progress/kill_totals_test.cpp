// The player's level as the kill total gives it, for the player controller's kill payment and the
// lobby's information panel alike.
#include "progress/kill_totals.h"

#include <gtest/gtest.h>

namespace {

TEST(KillTotals, LevelsFollowTheKillTotal) {
    struct Case {
        int allKills;
        int level;
    };
    for (Case c : {Case{0, 1}, Case{19, 1}, Case{20, 2}, Case{40, 3}, Case{60, 4}, Case{67, 4},
                   Case{100, 5}, Case{200, 9}, Case{1000, 29}, Case{10000, 59},
                   Case{-1340, 1}}) // a damaged store: no division by zero
        EXPECT_EQ(progress::levelForKills(c.allKills), c.level) << c.allKills << " kills";
    // The 32-bit float rule agrees with its integer form over every reachable total.
    for (int a = 0; a <= 2'000'000; ++a)
        if (progress::levelForKills(a) != a / (3 * a / 200 + 20) + 1) {
            ADD_FAILURE() << "differs at " << a << " kills";
            break;
        }
}

} // namespace
