/*
 * Follows sound from a table of voices through the mixer to a device, comparing the output sample
 * by sample. The mixer tests start voices in a VoiceTable, publish it and pull frames by hand; a
 * change to the table is published again before its effect is checked. The device tests let an
 * engine frame do the publishing and then pull from the device, or leave that to the sound card's
 * thread. Master volume and pause are shared controls that act on the mixer without a new
 * publication.
 */
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/output_limiter.h"
#include "platform/audio/voice_mixer.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "test_clips.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>

namespace nf::testing {
namespace {

constexpr int kRate = AudioDevice::kSampleRate;

// The mixer on its own, fed like a scene feeds it.
class VoiceMixerTest : public ::testing::Test {
protected:
    // Mixes `frames` of output; returns the left channel after checking it equals the right one.
    std::vector<float> pull(int frames) {
        // Output is interleaved, left then right, so a buffer holds two floats for each frame.
        std::vector<float> stereo(static_cast<size_t>(frames) * 2, 0.0f);
        mixer.mix(stereo, kRate);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            EXPECT_FLOAT_EQ(stereo[static_cast<size_t>(i) * 2],
                            stereo[static_cast<size_t>(i) * 2 + 1])
                << "a mono clip sounds the same in both ears";
            left.push_back(stereo[static_cast<size_t>(i) * 2]);
        }
        return left;
    }
    // The table's address is the key of the publication, and withdraw takes the same address to
    // remove it.
    void publish() { mixer.publish(&table, table.voices()); }
    // Counts samples that are not exactly zero, so it measures a clip's length only if the clip
    // itself has no zero sample.
    static int audibleFrames(const std::vector<float>& out) {
        return static_cast<int>(
            std::count_if(out.begin(), out.end(), [](float s) { return s != 0; }));
    }

    Engine engine{platformSetup()}; // its sound controls start at volume 1, not paused
    VoiceMixer mixer;
    VoiceTable table;
    // Only the address is used, to stand for the source that owns the voices.
    const char owner = 0;
};

TEST_F(VoiceMixerTest, AClipAtPitchOneComesOutSampleForSample) {
    auto clip = rampClip(300);
    table.start(&owner, {clip, 0.5f});
    publish();
    const std::vector<float> out = pull(400);
    for (int i = 0; i < 300; ++i)
        ASSERT_FLOAT_EQ(out[static_cast<size_t>(i)], 0.5f * clip->sample(i, 0)) << "frame " << i;
    // The clip has 300 frames and 400 were pulled, so the last 100 must be zero.
    EXPECT_EQ(audibleFrames(out), 300) << "silent after its end";
}

TEST_F(VoiceMixerTest, PitchResamplesTheClip) {
    struct Case {
        float pitch;
        int frames; // audible output frames of a 1000-frame clip
    };
    // The audible length is the 1000 frames divided by the pitch and rounded up: at pitch 3 that
    // is 333.3, so 334 frames. The 2500-frame buffer leaves room for the longest case, 2000.
    for (const Case c : {Case{1, 1000}, Case{2, 500}, Case{0.5f, 2000}, Case{3, 334}}) {
        // A new mixer and table for each case keep the voice of the previous pitch out of the
        // count.
        VoiceMixer fresh;
        VoiceTable voices;
        voices.start(&owner, {steadyClip(1000.0f / kRate), 1, c.pitch});
        fresh.publish(&voices, voices.voices());
        std::vector<float> stereo(2 * 2500, 0.0f);
        fresh.mix(stereo, kRate);
        const auto audible =
            std::count_if(stereo.begin(), stereo.end(), [](float s) { return s != 0; });
        // The count ran over both channels, so half of it is the number of frames.
        EXPECT_EQ(audible / 2, c.frames) << "pitch " << c.pitch;
    }
    auto clip = rampClip(1000);
    table.start(&owner, {clip, 1, 2});
    publish();
    const std::vector<float> out = pull(10);
    EXPECT_FLOAT_EQ(out[3], clip->sample(6, 0)) << "every other sample at pitch 2";
}

TEST_F(VoiceMixerTest, ALoopWrapsInTheOutput) {
    auto clip = rampClip(100);
    table.start(&owner, {clip, 1, 1, true});
    publish();
    const std::vector<float> out = pull(250);
    EXPECT_FLOAT_EQ(out[99], clip->sample(99, 0));
    EXPECT_FLOAT_EQ(out[100], clip->sample(0, 0));
    // Frame 249 is in the third turn of the 100-frame clip: 249 - 2 * 100 = 49.
    EXPECT_FLOAT_EQ(out[249], clip->sample(49, 0));
}

TEST_F(VoiceMixerTest, MasterVolumeZeroSilencesTheOutputAtOnce) {
    table.start(&owner, {steadyClip(1), 1, 1, true});
    publish();
    EXPECT_EQ(audibleFrames(pull(512)), 512);
    AudioSettings::setMasterVolume(0);
    const std::vector<float> out = pull(512);
    // The fade reaches zero on its 128th frame, which leaves 127 that can be heard.
    EXPECT_EQ(audibleFrames(out), 127) << "within 3 ms, faded so it does not click";
    EXPECT_EQ(audibleFrames(pull(512)), 0);
    AudioSettings::setMasterVolume(0.5f);
    // The last frame is read because the volume fades up again; by then it is the clip's 0.5 times
    // the master's 0.5.
    EXPECT_FLOAT_EQ(pull(512).back(), 0.25f);
}

TEST_F(VoiceMixerTest, PauseAllSilencesAndResumesWhereItStopped) {
    auto clip = rampClip(1000);
    table.start(&owner, {clip});
    publish();
    pull(100);
    AudioSettings::pauseAll();
    // Unlike the master volume, a pause cuts off at once, and the 300 frames pulled meanwhile do
    // not move the voice: it goes on at sample 100.
    EXPECT_EQ(audibleFrames(pull(300)), 0);
    AudioSettings::resumeAll();
    EXPECT_FLOAT_EQ(pull(1).front(), clip->sample(100, 0));
}

TEST_F(VoiceMixerTest, VoicesLeftOutOfAPublicationOrWithdrawnStop) {
    const VoiceId id = table.start(&owner, {steadyClip(1, 0.25f), 1, 1, true});
    table.start(&owner, {steadyClip(1, 0.25f), 1, 1, true});
    publish();
    EXPECT_FLOAT_EQ(pull(1).front(), 0.5f) << "two voices of 0.25 each";
    table.stop(id);
    // A publication is the full list of the table's voices, so the mixer drops the stopped one
    // because it is no longer in the list.
    publish();
    EXPECT_FLOAT_EQ(pull(1).front(), 0.25f);
    mixer.withdraw(&table);
    EXPECT_EQ(audibleFrames(pull(100)), 0);
}

// Long clips are made on a worker: a voice of one that is not made yet is silent, and joins in
// where the game's clock has it once the samples are there.
TEST_F(VoiceMixerTest, AClipStillBeingMadeIsSilentThenPlaysFromTheVoicesPlace) {
    std::promise<void> release;
    // The gate that holds the worker back. A shared future can be copied into the function that
    // makes the clip, which a plain std::future does not allow.
    std::shared_future<void> released = release.get_future().share();
    auto clip = std::make_shared<AudioClip>("made later", 1, 1000, [released] {
        released.wait();
        std::vector<float> s(1000);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<float>(i + 1) / 1000.0f;
        return s;
    });
    EXPECT_FLOAT_EQ(clip->length(), 1000.0f / AudioClip::kSampleRate) << "known at once";
    EXPECT_FALSE(clip->ready());
    table.start(&owner, {clip});
    publish();
    // The pull must return silence without waiting for the worker, which is still held at the
    // gate.
    EXPECT_EQ(audibleFrames(pull(100)), 0);

    // Has to come before the call of samples(), which waits for the worker and would otherwise
    // never return.
    release.set_value();
    EXPECT_EQ(clip->samples().size(), 1000u) << "samples() waits for the worker";
    EXPECT_TRUE(clip->ready());
    EXPECT_FLOAT_EQ(pull(1).front(), clip->sample(0, 0))
        << "the voice starts at its own place (the table has not moved it on)";
}

// Four loud voices add up to 3.6: the output is turned down under full scale as a whole, not
// cut off at it.
TEST_F(VoiceMixerTest, LoudMixesAreTurnedDownUnderFullScale) {
    for (int i = 0; i < 4; ++i)
        table.start(&owner, {steadyClip(1, 0.9f)});
    publish();
    const std::vector<float> out = pull(512);
    EXPECT_LT(*std::max_element(out.begin(), out.end()), 1.0f);
    // Every frame is compared, the first included, so the limiter must already be at its final
    // level when the sound starts and must not waver after that.
    for (float s : out)
        ASSERT_FLOAT_EQ(s, OutputLimiter::shapedPeak(3.6f)) << "a steady sum stays steady";
}

// A voice placed to the right: the right ear hears it at its level, the left ear less.
TEST_F(VoiceMixerTest, APlacedVoiceIsLouderInTheEarOnItsSide) {
    table.start(&owner, {steadyClip(1), 1, 1, true, 1, VoicePlace{0.5f, 1}});
    publish();
    // Mixed directly because pull() demands equal channels, and here they differ on purpose.
    std::vector<float> stereo(2, 0.0f);
    mixer.mix(stereo, kRate);
    EXPECT_FLOAT_EQ(stereo[1], 0.25f) << "right: 0.5 of the clip's 0.5";
    EXPECT_FLOAT_EQ(stereo[0], 0.25f * (1 - kPanDepth)) << "left";
}

// A voice that is out of earshot is not mixed, yet it keeps time: back in earshot it plays from
// where it would be by then.
TEST_F(VoiceMixerTest, AVoiceOutOfEarshotKeepsItsPlace) {
    auto clip = rampClip(2000);
    const VoiceId id = table.start(&owner, {clip, 1, 1, false, 1, VoicePlace{0, 0}});
    publish();
    EXPECT_EQ(audibleFrames(pull(500)), 0);
    // The default place puts the voice back in earshot. The edit is made in the table, so it is
    // published again for the mixer to see it.
    table.find(id)->place = {};
    publish();
    const std::vector<float> out = pull(200);
    // The 500 silent frames count as played, so the 200th frame after them is sample 500 + 199 =
    // 699. The earlier frames are still fading in and would not match.
    EXPECT_FLOAT_EQ(out.back(), clip->sample(699, 0)) << "after its fade-in, at frame 699";
}

class AudioDeviceTest : public ::testing::Test {
protected:
    Engine engine{platformSetup()};
};

TEST_F(AudioDeviceTest, AHeadlessDeviceRendersWhatTheScenePlays) {
    auto device = AudioDevice::openHeadless();
    EXPECT_EQ(AudioDevice::current(), device.get());
    EXPECT_FALSE(device->hasSound());
    auto& source = engine.scene().createObject("Speaker").addComponent<AudioSource>();
    auto clip = rampClip(2000);
    source.clip = clip;
    source.play();
    engine.frame(0.01f); // publishes the scene's voices
    // Filled with 1 so that the comparisons fail if the pull leaves the buffer as it was.
    std::vector<float> stereo(2 * 64, 1.0f);
    ASSERT_TRUE(device->pull(stereo));
    // The engine frame has already moved game time on by 0.01 s, yet the output must begin at
    // sample 0 and not lose the start of the sound.
    EXPECT_FLOAT_EQ(stereo[0], clip->sample(0, 0)) << "heard from its first sample";
    EXPECT_FLOAT_EQ(stereo[2 * 63 + 1], clip->sample(63, 0));

    // The buffer still holds the ramp from the first pull, so the zeros checked below must have
    // been written by the second one.
    engine.resetScene();
    ASSERT_TRUE(device->pull(stereo));
    EXPECT_TRUE(std::all_of(stereo.begin(), stereo.end(), [](float s) { return s == 0; }))
        << "a scene that goes takes its sound with it";
    device.reset();
    EXPECT_EQ(AudioDevice::current(), nullptr);
}

TEST_F(AudioDeviceTest, OnlyOneDeviceIsOpenAtATime) {
    auto device = AudioDevice::openHeadless();
    EXPECT_THROW(AudioDevice::openHeadless(), std::logic_error);
    EXPECT_THROW(AudioDevice::openDefault(), std::logic_error);
    // Closing the first device frees the place, so the next open succeeds.
    device.reset();
    EXPECT_NE(AudioDevice::openHeadless(), nullptr);
}

TEST_F(AudioDeviceTest, TheDefaultDeviceRunsOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = AudioDevice::openDefault();
    ASSERT_TRUE(device->hasSound()) << "SDL's dummy driver stands in for a sound card";
    auto& source = engine.scene().createObject("Speaker").addComponent<AudioSource>();
    source.clip = steadyClip(0.05f);
    source.play();
    // Ten frames are 0.1 s of game time, twice the 0.05 s of the clip, however much the driver has
    // pulled by then.
    for (int i = 0; i < 10; ++i)
        engine.frame(0.01f);
    EXPECT_FALSE(source.isPlaying()) << "game time, not the sound card, ends the clip";
    std::vector<float> stereo(2);
    // A device with its own thread refuses a manual pull; the headless device accepts one.
    EXPECT_FALSE(device->pull(stereo)) << "the sound card's thread pulls";
}

TEST_F(AudioDeviceTest, WithoutAUsableSoundCardTheGameRunsOnSilent) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // Has to exist before the device is opened, since the line it looks for is logged during the
    // open.
    LogCapture log;
    auto device = AudioDevice::openDefault();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(device->hasSound());
    // Only the prefix is compared, as the rest of the line depends on the reason for the failure.
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.starts_with("no sound: "); }));
    std::vector<float> stereo(2);
    // The fallback can be pulled by hand like a headless device, so callers need no special case
    // for it.
    EXPECT_TRUE(device->pull(stereo));
}

} // namespace
} // namespace nf::testing
