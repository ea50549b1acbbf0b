/*
 * Checks the clock that switches between quiet time and skeleton time, how it shows the time left,
 * and what it does to the soldiers' distances. The fixture wires the clock to a text, a banner and
 * an alarm and runs one frame, so that frame is already part of the first quiet phase. The tests
 * then step fixed frames until the event flag flips and compare the elapsed time with the phase's
 * length. Lengths for the next round are read only after an event has ended, as they are drawn
 * anew then.
 */
#include "enemies/EnemyController.h"
#include "enemies/SkeletonTime.h"
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 0.125f; // [Units: s] exact in binary, so phase ends fall on frames

TEST(SkeletonTimeClock, ShowsWholeMinutesAndSecondsWithoutLeadingZeros) {
    // 65.7 s is one minute and 5.7 s; the fraction is cut off, not rounded.
    EXPECT_EQ(SkeletonTime::clockText(65.7f), "1:5");
    EXPECT_EQ(SkeletonTime::clockText(3.4f), "0:3");
    EXPECT_EQ(SkeletonTime::clockText(0), "0:0");
    EXPECT_EQ(SkeletonTime::clockText(-0.05f), "0:0") << "the frame that switches";
    EXPECT_EQ(SkeletonTime::clockText(600), "10:0");
}

class SkeletonTimeTest : public ::testing::Test {
protected:
    SkeletonTimeTest() {
        nf::random().seed(3);
        clock.timeText = &text;
        clock.skeletonTimeText = &banner;
        clock.alarms = &alarm;
        soldier.gameObject().setActive(false); // hooks reach inactive soldiers too
        // An inactive soldier has not started and drawn its distances, so the one to be given back
        // is set by hand.
        soldier.SAVEAllowedDistance = 22;
        frame();
    }
    void frame() { engine.frame(kFrame); }
    // Frames until the event flag changes; the game time it took.
    float untilSwitch() {
        const bool was = clock.isTime;
        int n = 0;
        // The limit, 12500 s of game time, makes a clock that never switches fail the test instead
        // of hanging it.
        while (clock.isTime == was && n < 100000) {
            frame();
            ++n;
        }
        return n * kFrame;
    }

    // Declared first because the members below are created in its scene.
    nf::Engine engine{nf::platformSetup()};
    nf::Text& text = engine.scene().createObject("Clock").addComponent<nf::Text>();
    nf::GameObject& banner = engine.scene().createObject("Banner");
    nf::AudioSource& alarm = engine.scene().createObject("Alarm").addComponent<nf::AudioSource>();
    SkeletonTime& clock = engine.scene().createObject("SkeletonTime").addComponent<SkeletonTime>();
    EnemyController& soldier =
        engine.scene().createObject("Soldier").addComponent<EnemyController>();
};

TEST_F(SkeletonTimeTest, SixtyQuietSecondsThenFifteenOfSkeletonTime) {
    EXPECT_EQ(banner.transform().localScale(), nf::Vec3(0));
    EXPECT_EQ(nf::Time::targetFrameRate(), SkeletonTime::kTargetFrameRate);
    EXPECT_EQ(nf::Time::vSyncCount(), 0);
    nf::LogCapture log;
    // The first frame (where it started) already counted.
    EXPECT_EQ(untilSwitch(), 60 - kFrame) << "it starts in the frame in which time reaches 0";
    EXPECT_TRUE(log.has("skeleton time!"));
    EXPECT_EQ(text.text, "0:0") << "the switching frame shows the quiet phase's end";
    EXPECT_EQ(text.color, nf::Color(1, 0, 0, 1));
    EXPECT_GE(soldier.AllowedDistance, 80);
    // Four frames are 0.5 s: 14.5 s are left, shown as 0:14, and the banner is at half its size.
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_EQ(text.text, "0:14");
    EXPECT_EQ(banner.transform().localScale(), nf::Vec3(0.5f)) << "the banner grows in a second";

    EXPECT_EQ(untilSwitch(), 15 - 4 * kFrame);
    EXPECT_TRUE(log.has("skeleton time end"));
    EXPECT_EQ(text.color, nf::Color(1, 1, 1, 1));
    EXPECT_EQ(soldier.AllowedDistance, 22) << "the drawn distances come back";
    EXPECT_GE(clock.time, 60 + 30);
    EXPECT_LT(clock.time, 60 + 50);
    // The next event lasts the 15 s of this one plus a draw from 20 up to 30.
    EXPECT_GE(clock.timeOfSkeletonTime, 15 + 20);
    EXPECT_LT(clock.timeOfSkeletonTime, 15 + 30);
}

TEST_F(SkeletonTimeTest, EveryLaterEventIsLongerThanTheOneBefore) {
    untilSwitch(); // the first event starts
    float event = 15;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(untilSwitch(), event) << "event " << round;
        const float next = clock.timeOfSkeletonTime;
        EXPECT_GE(next - event, 20);
        EXPECT_LT(next - event, 30);
        const float quiet = untilSwitch();
        // Quiet phases do not add up: each is measured from the same 60 s, while each event builds
        // on the one before, so the third lasts at least 15 + 20 + 20 = 55 s.
        EXPECT_GE(quiet, 60 + 30);
        EXPECT_LT(quiet, 60 + 50);
        event = next;
    }
}

} // namespace
