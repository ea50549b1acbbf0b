/*
 * Checks how a voice table starts, advances, pauses and ends voices. The clip lasts exactly half a
 * second and each step is 0.05 s, so expected positions and frame counts follow from simple
 * division. A test starts a voice for an owner, steps the table with update, then asks by id
 * whether it plays, where it is and how loud. Pausing everything and the master volume are static
 * settings outside the table that still act on its voices.
 */
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/voice_table.h"
#include "platform/scene/engine.h"
#include "test_clips.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

constexpr float kStep = 0.05f; // [Units: s] fixed frame time
// Owners are told apart by address, so these equal values still stand for two owners.
const char kOwner = 0;
const char kOtherOwner = 0;

class VoiceTableTest : public ::testing::Test {
protected:
    // Frames of kStep until the voice has ended (at most 1000).
    int framesUntilEnd(VoiceId id) {
        // A paused voice counts as not playing, so it gives 0 here just like one that has ended;
        // resume it before counting.
        int frames = 0;
        while (table.isPlaying(id) && frames < 1000) {
            table.update(kStep);
            ++frames;
        }
        return frames;
    }
    Engine engine{platformSetup()}; // its sound controls start at volume 1, not paused
    VoiceTable table;
    std::shared_ptr<AudioClip> halfSecond = steadyClip(0.5f);
};

TEST_F(VoiceTableTest, AOneOffVoiceEndsByItselfAtTheEndOfItsClip) {
    const VoiceId id = table.start(&kOwner, {halfSecond});
    for (int i = 0; i < 9; ++i)
        table.update(kStep);
    ASSERT_TRUE(table.isPlaying(id));
    EXPECT_NEAR(table.find(id)->position, 0.45, 1e-6);
    // The tenth step reaches 0.5 s, the clip's length; the voice leaves the table and find gives
    // null from here on.
    table.update(kStep);
    EXPECT_FALSE(table.isPlaying(id));
    EXPECT_EQ(table.find(id), nullptr);
    EXPECT_TRUE(table.voices().empty());
}

TEST_F(VoiceTableTest, PitchSetsHowLongTheClipLasts) {
    struct Case {
        float pitch;
        int frames; // of 0.05 s for the 0.5 s clip
    };
    // A frame moves the voice 0.05 s times its pitch, and a part frame counts whole: pitch 3 moves
    // 0.15 s, and 0.5 / 0.15 = 3.3 takes 4 frames. At 0.1 it moves 0.005 s, so 100.
    const Case cases[] = {{1, 10},
                          {2, 5},
                          {0.5f, 20},
                          {3, 4},
                          {7, 4} /* clamped to 3 */,
                          {0.01f, 100} /* clamped to 0.1 */,
                          {-1, 100} /* clamped to 0.1 */};
    for (const Case& c : cases) {
        const VoiceId id = table.start(&kOwner, {halfSecond, 1, c.pitch});
        EXPECT_EQ(framesUntilEnd(id), c.frames) << "pitch " << c.pitch;
    }
}

TEST_F(VoiceTableTest, ALoopingVoiceWrapsAndKeepsPlaying) {
    const VoiceId id = table.start(&kOwner, {halfSecond, 1, 1, true});
    for (int i = 0; i < 18; ++i) // 0.9 s
        table.update(kStep);
    ASSERT_TRUE(table.isPlaying(id));
    // 0.9 s is one turn of 0.5 s and 0.4 s of the next; the 0.1 s left makes the 2 frames counted
    // once looping is off.
    EXPECT_NEAR(table.find(id)->position, 0.4, 1e-5);
    table.find(id)->loop = false;
    EXPECT_EQ(framesUntilEnd(id), 2) << "ends at the end of the turn it is in";
}

TEST_F(VoiceTableTest, StoppingEndsOneVoiceOrEveryVoiceOfAnOwner) {
    const VoiceId a = table.start(&kOwner, {halfSecond});
    const VoiceId b = table.start(&kOwner, {halfSecond});
    const VoiceId other = table.start(&kOtherOwner, {halfSecond});
    table.stop(a);
    EXPECT_FALSE(table.isPlaying(a));
    EXPECT_TRUE(table.isPlaying(b));
    table.stopOwner(&kOwner);
    EXPECT_FALSE(table.ownerPlaying(&kOwner));
    EXPECT_TRUE(table.isPlaying(other));
}

TEST_F(VoiceTableTest, NothingStartsWithoutAClip) {
    // Id 0 means that no voice was started.
    EXPECT_EQ(table.start(&kOwner, {nullptr}), 0u);
    EXPECT_EQ(table.start(&kOwner, {std::make_shared<AudioClip>("empty", 1, std::vector<float>{})}),
              0u);
    EXPECT_TRUE(table.voices().empty());
}

TEST_F(VoiceTableTest, APausedVoiceHoldsItsPlaceAndIsSilent) {
    const VoiceId id = table.start(&kOwner, {halfSecond});
    table.update(kStep);
    table.setOwnerPaused(&kOwner, true);
    // One second passes, twice the clip's length, so a voice that still moved would have ended.
    for (int i = 0; i < 20; ++i)
        table.update(kStep);
    EXPECT_FALSE(table.isPlaying(id));
    EXPECT_FLOAT_EQ(table.effectiveGain(id), 0);
    table.setOwnerPaused(&kOwner, false);
    EXPECT_NEAR(table.find(id)->position, 0.05, 1e-6);
    EXPECT_EQ(framesUntilEnd(id), 9);
}

TEST_F(VoiceTableTest, PauseAllFreezesEveryVoiceUntilResumed) {
    const VoiceId id = table.start(&kOwner, {halfSecond});
    AudioSettings::pauseAll();
    for (int i = 0; i < 20; ++i)
        table.update(kStep);
    EXPECT_FLOAT_EQ(table.effectiveGain(id), 0);
    EXPECT_DOUBLE_EQ(table.find(id)->position, 0);
    AudioSettings::resumeAll();
    EXPECT_EQ(framesUntilEnd(id), 10);
}

TEST_F(VoiceTableTest, MasterVolumeScalesWhatIsHeardAndZeroMutesWithoutStopping) {
    const VoiceId id = table.start(&kOwner, {halfSecond, 0.5f, 1, true, 0.5f});
    // The two 0.5 values multiply to 0.25, and a master volume of 0.8 turns that into 0.2.
    EXPECT_FLOAT_EQ(table.effectiveGain(id), 0.25f);
    AudioSettings::setMasterVolume(0.8f);
    EXPECT_FLOAT_EQ(table.effectiveGain(id), 0.2f);
    AudioSettings::setMasterVolume(0);
    EXPECT_FLOAT_EQ(table.effectiveGain(id), 0);
    table.update(kStep);
    EXPECT_TRUE(table.isPlaying(id));
    EXPECT_GT(table.find(id)->position, 0);
    AudioSettings::setMasterVolume(3);
    EXPECT_FLOAT_EQ(AudioSettings::masterVolume(), 1) << "clamped";
}

} // namespace
} // namespace nf::testing
