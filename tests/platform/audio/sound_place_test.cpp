#include "platform/audio/sound_place.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

TEST(SoundPlace, TheGainFadesFromFullAtMinDistanceToSilenceAtMaxDistance) {
    struct Case {
        float distance, minDistance, maxDistance; // [Units: m]
        float gain;
    };
    for (const Case c : {
             Case{1, 2, 20, 1},                     // within: half minDistance
             Case{2, 2, 20, 1},                     // at minDistance
             Case{5, 2, 20, (0.4f - 0.1f) / 0.9f},  // inverse distance, lowered to end at 0
             Case{10, 2, 20, (0.2f - 0.1f) / 0.9f}, // twice as far: less than half
             Case{20, 2, 20, 0},                    // at maxDistance
             Case{30, 2, 20, 0},                    // beyond
             Case{4, 5, 3, 1}, Case{6, 5, 3, 0},    // max below min: full within, silent out
             Case{0.005f, 0, 10, 1},                // minDistance 0 counts as 1 cm
         }) {
        EXPECT_NEAR(distanceGain(c.distance, c.minDistance, c.maxDistance), c.gain, 1e-3f)
            << c.distance << " m with " << c.minDistance << " to " << c.maxDistance;
    }
}

TEST(SoundPlace, ASoundLeansToTheEarOnItsSide) {
    // The listener at (1, 0, 1) looking along +z: its right ear points to +x.
    const ListenerPose listener{{1, 0, 1}, kRight};
    EXPECT_FLOAT_EQ(panToward(listener, {11, 0, 1}), 1) << "right";
    EXPECT_FLOAT_EQ(panToward(listener, {-9, 0, 1}), -1) << "left";
    EXPECT_FLOAT_EQ(panToward(listener, {1, 0, 21}), 0) << "ahead";
    EXPECT_FLOAT_EQ(panToward(listener, {1, 0, -9}), 0) << "behind";
    EXPECT_FLOAT_EQ(panToward(listener, {1, 0, 1}), 0) << "at the listener";
    EXPECT_NEAR(panToward(listener, {11, 0, 11}), 0.7071f, 1e-4f) << "ahead right";
    const ListenerPose turned{{0, 0, 0}, -kForward}; // turned to face +x: right ear to -z
    EXPECT_FLOAT_EQ(panToward(turned, {0, 0, -5}), 1);

    EXPECT_FLOAT_EQ(earGains(0).left, 1);
    EXPECT_FLOAT_EQ(earGains(0).right, 1);
    EXPECT_FLOAT_EQ(earGains(1).right, 1);
    EXPECT_FLOAT_EQ(earGains(1).left, 1 - kPanDepth) << "the far ear still hears some";
    EXPECT_FLOAT_EQ(earGains(-1).right, 1 - kPanDepth);
    EXPECT_FLOAT_EQ(earGains(-0.5f).left, 1);

    const VoicePlace place = placeSound(listener, {11, 0, 1}, 2, 20);
    EXPECT_NEAR(place.gain, (0.2f - 0.1f) / 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(place.pan, 1);
}

} // namespace
} // namespace nf::testing
