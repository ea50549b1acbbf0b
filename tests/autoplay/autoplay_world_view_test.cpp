// The turn that points the bot's view at a target: right and down in degrees, the right turn the
// short way round.
#include "autoplay/autoplay_world_view.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoplayTurn, TowardsATargetIsRightThenDownTheShortWayRound) {
    struct Case {
        const char* name;
        nf::Vec3 forward;
        nf::Vec3 target;
        nf::Vec2 turn;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 1}, {0, 0, 10}, {0, 0}},
        {"to the right (+x)", {0, 0, 1}, {10, 0, 0}, {90, 0}},
        {"to the left", {0, 0, 1}, {-10, 0, 0}, {-90, 0}},
        {"behind, a little left: the left way round", {0, 0, 1}, {-1, 0, -10}, {-174.29f, 0}},
        {"above: a negative turn down", {0, 0, 1}, {0, 10, 10}, {0, -45}},
        {"ahead from a view looking down", {0, -0.70710678f, 0.70710678f}, {0, 0, 10}, {0, -45}},
        {"across the seam behind",
         {-0.0174524f, 0, -0.9998477f},
         {0.0174524f, 0, -0.9998477f},
         {-2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nf::Vec2 turn = autoplay::turnTowards({0, 0, 0}, c.forward, c.target);
        EXPECT_NEAR(turn.x, c.turn.x, 0.01f);
        EXPECT_NEAR(turn.y, c.turn.y, 0.01f);
    }
}

} // namespace
