// The frame figures over the last half second of drawn frames, on the clock they were drawn by.
#include "platform/render/frame_rate.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

// Frames every `step` seconds from `from` until `until` (both included); the last frame's time.
double drawFrames(double from, double until, double step) {
    double t = from;
    for (; t <= until + 1e-9; t += step)
        FrameRate::frameDrawn(t);
    return t - step;
}

TEST(FrameRate, FollowsTheFramesOfTheLastHalfSecond) {
    Engine engine; // the figures are the engine's own
    EXPECT_FALSE(FrameRate::lately()) << "nothing drawn";
    FrameRate::frameDrawn(10);
    EXPECT_FALSE(FrameRate::lately()) << "one frame has no interval";

    double t = drawFrames(10, 12, 1.0 / 120);
    auto figures = FrameRate::lately();
    ASSERT_TRUE(figures);
    EXPECT_NEAR(figures->framesPerSecond, 120, 0.5f);
    EXPECT_NEAR(figures->frameMs, 8.33f, 0.05f);
    EXPECT_DOUBLE_EQ(figures->newest, t);

    // The game slows to 30 frames a second: a quarter second mixes both, half a second is all 30.
    t = drawFrames(t + 1.0 / 30, t + 0.25, 1.0 / 30);
    figures = FrameRate::lately();
    EXPECT_GT(figures->framesPerSecond, 40);
    EXPECT_LT(figures->framesPerSecond, 100);
    t = drawFrames(t + 1.0 / 30, t + 0.5, 1.0 / 30);
    EXPECT_NEAR(FrameRate::lately()->framesPerSecond, 30, 1);
    EXPECT_NEAR(FrameRate::lately()->frameMs, 33.3f, 1);
}

TEST(FrameRate, AFreshEngineStartsWithoutFigures) {
    {
        Engine first;
        drawFrames(0, 1, 0.01);
        EXPECT_TRUE(FrameRate::lately());
    }
    Engine second;
    EXPECT_FALSE(FrameRate::lately());
}

} // namespace
} // namespace nf
