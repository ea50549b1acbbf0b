/*
 * Runs the strike and levelUp banner components inside a real engine and checks, frame by frame,
 * when their banners appear and disappear. The streak tests share a fixture that wires one strike
 * to a banner and a text, then call addStrike at chosen game times. The level-up test builds its
 * own engine and counts frames instead of reading the clock.
 */
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "player/hud/levelUp.h"
#include "player/hud/strike.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// [Units: s] one frame; streak times below are whole numbers of frames.
constexpr float kFrame = 0.05f;

class StreakTest : public ::testing::Test {
protected:
    StreakTest() {
        banner.setActive(true);
        streak.pannel = &banner;
        streak.strikeCountTxt = &bannerText;
        engine.frame(kFrame); // start: the banner hides
    }
    // Runs frames until `seconds` of game time have passed since the test began.
    void runUntil(double seconds) {
        // The half-frame margin absorbs rounding in the summed clock. For a target of 2.05, a
        // clock at 2.00 gives 2.025 and runs one more frame; at 2.05 it gives 2.075 and stops.
        while (nf::Time::time() + kFrame / 2 < seconds)
            engine.frame(kFrame);
    }

    // Must stay the first member: the references below are initialised from its scene.
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& banner = engine.scene().createObject("StreakBanner");
    nf::Text& bannerText = engine.scene().createObject("Count").addComponent<nf::Text>();
    strike& streak = engine.scene().createObject("Streak").addComponent<strike>();
};

TEST_F(StreakTest, KillsLessThanThreeSecondsApartCountUpAndShowTheBannerFromTheSecond) {
    EXPECT_FALSE(banner.activeSelf()) << "the banner hides at start";
    std::vector<int> counts;
    std::vector<std::string> shown;
    // The gaps are 2.0 s and 2.5 s, each under three, yet the last kill comes 4.5 s after the
    // first. The third count therefore holds only if every kill restarts the wait.
    for (double at : {0.05, 2.05, 4.55}) {
        runUntil(at);
        counts.push_back(streak.addStrike());
        shown.push_back(banner.activeSelf() ? bannerText.text : "hidden");
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shown, (std::vector<std::string>{"hidden", "2", "3"}));

    // One frame short of the gap, so this pair of checks pins the hiding to a single frame.
    runUntil(4.55 + strike::kStreakGapSeconds - kFrame);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(streak.strikeCount, 3);
    runUntil(4.55 + strike::kStreakGapSeconds);
    EXPECT_FALSE(banner.activeSelf()) << "hidden three seconds after the last kill";
    EXPECT_EQ(streak.strikeCount, 0);
}

TEST_F(StreakTest, AKillAfterTheGapStartsANewStreakWithoutABanner) {
    EXPECT_EQ(streak.addStrike(), 1);
    runUntil(0.05 + 3.5);
    EXPECT_EQ(streak.addStrike(), 1);
    EXPECT_FALSE(banner.activeSelf());
}

TEST(LevelUpBannerTest, ALevelUpWithinTheBannerTimeRestartsIt) {
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& banner = engine.scene().createObject("LevelBanner");
    levelUp& level = engine.scene().createObject("LevelUp").addComponent<levelUp>();
    level.pannel = &banner;
    engine.frame(kFrame);
    EXPECT_FALSE(banner.activeSelf()) << "the banner hides at start";

    level.Up();
    for (int i = 0; i < 60; ++i) // 3 s
        engine.frame(kFrame);
    level.Up();
    // A timer still running from the first level-up would have hidden the banner during these
    // frames.
    for (int i = 0; i < 99; ++i) // 4.95 s after the second level-up, 7.95 s after the first
        engine.frame(kFrame);
    EXPECT_TRUE(banner.activeSelf());
    engine.frame(kFrame);
    EXPECT_FALSE(banner.activeSelf()) << "hidden five seconds after the last level-up";
}

} // namespace
