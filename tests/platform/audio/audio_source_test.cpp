/*
 * Plays clips through an AudioSource in a running engine and checks when they start, stop and move
 * on, without any audio device. The source starts and stops voices in the AudioScene of the scene
 * its object is in, and engine frames of 0.1 s move them along. Tests read the result from the
 * source or from that scene's voice table. The fixture's clip lasts 0.5 s, so played from the
 * start at pitch 1 it takes five frames, the number many expectations rest on.
 */
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_scene.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/registry.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "test_clips.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

constexpr float kFrame = 0.1f; // [Units: s] fixed frame time

class AudioSourceTest : public ::testing::Test {
protected:
    // The members are built in the order engine, object, source, each needing the one before. The
    // clip is set last, after the component was added, so nothing plays until a test asks for it.
    AudioSourceTest() : object(engine.scene().createObject("Speaker")) {
        source.clip = steadyClip(0.5f);
    }
    // Frames until the source has gone quiet (at most 1000).
    int framesUntilQuiet() {
        // The limit ends the loop for a sound that never stops, such as a looping one; the result
        // is then 1000 and the comparison in the test fails instead of hanging.
        int frames = 0;
        while (source.isPlaying() && frames < 1000) {
            engine.frame(kFrame);
            ++frames;
        }
        return frames;
    }
    const VoiceTable& voices() { return engine.scene().system<AudioScene>().voices(); }

    Engine engine{platformSetup()};
    GameObject& object;
    AudioSource& source = object.addComponent<AudioSource>();
};

TEST_F(AudioSourceTest, APlayedClipRunsForItsLengthThenStopsByItself) {
    EXPECT_FALSE(source.isPlaying()) << "woke without a clip: nothing to play on awake";
    source.play();
    EXPECT_TRUE(source.isPlaying());
    for (int i = 0; i < 4; ++i)
        engine.frame(kFrame);
    EXPECT_TRUE(source.isPlaying());
    // Four frames of 0.1 s make 0.4 s; the fifth reaches the clip's 0.5 s, and the time goes back
    // to 0.
    EXPECT_NEAR(source.time(), 0.4f, 1e-5f);
    engine.frame(kFrame);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0);
    EXPECT_FLOAT_EQ(source.clipLength(), 0.5f);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysOnUntilStopped) {
    source.loop = true;
    source.play();
    // Thirty frames are 3 s, six turns of the clip.
    for (int i = 0; i < 30; ++i)
        engine.frame(kFrame);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    source.loop = false;
    source.play();
    EXPECT_EQ(framesUntilQuiet(), 5) << "played again from the start";
}

TEST_F(AudioSourceTest, FieldChangesReachThePlayingSoundAtTheEndOfTheFrame) {
    source.loop = true;
    source.play();
    engine.frame(kFrame);
    source.pitch = 2; // the car speeds up
    engine.frame(kFrame);
    // The first frame adds 0.1 s and the second, at pitch 2, adds 0.2 s: the new pitch counts for
    // the whole frame after the change.
    EXPECT_NEAR(source.time(), 0.3f, 1e-5f);
    source.loop = false; // ends at the end of this turn: 0.3 + 0.2 reaches 0.5
    EXPECT_EQ(framesUntilQuiet(), 1);
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
    source.play();
    engine.frame(kFrame);
    engine.frame(kFrame);
    source.play();
    // Back at 0 as soon as play() is called, without waiting for a frame; the clip then needs its
    // full five frames again.
    EXPECT_FLOAT_EQ(source.time(), 0);
    EXPECT_EQ(framesUntilQuiet(), 5);
}

TEST_F(AudioSourceTest, AOneShotPlaysBesideTheClipWithoutCuttingIt) {
    source.loop = true;
    source.play();
    engine.frame(kFrame);
    source.playOneShot(steadyClip(0.2f), 0.5f);
    source.playOneShot(steadyClip(0.2f));
    // The looping clip and the two one-shots each have a voice of their own.
    EXPECT_EQ(voices().voices().size(), 3u);
    engine.frame(kFrame);
    EXPECT_NEAR(source.time(), 0.2f, 1e-5f) << "the clip went on";
    engine.frame(kFrame);
    EXPECT_EQ(voices().voices().size(), 1u) << "the one-shots ended after 0.2 s";
    EXPECT_NEAR(source.time(), 0.3f, 1e-5f);

    source.playOneShot(steadyClip(0.2f));
    source.stop();
    EXPECT_TRUE(voices().voices().empty()) << "stop ends the one-shots too";
}

TEST_F(AudioSourceTest, AOneShotAloneKeepsTheSourcePlayingUntilItEnds) {
    source.playOneShot(steadyClip(0.3f));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(framesUntilQuiet(), 3);
    // A one-shot without a clip is ignored and starts no voice.
    source.playOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipWhereItIs) {
    source.play();
    engine.frame(kFrame);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // These ten frames are 1 s, longer than the whole clip, so a pause that let time run would
    // have ended it. One frame was played before, which leaves four.
    for (int i = 0; i < 10; ++i)
        engine.frame(kFrame);
    source.unPause();
    EXPECT_NEAR(source.time(), 0.1f, 1e-5f);
    EXPECT_EQ(framesUntilQuiet(), 4);
}

TEST_F(AudioSourceTest, SoundsRunOnRealTimeWhileGameTimeIsStopped) {
    // Game time stands still, yet the clip takes the same five frames as at normal speed.
    Time::setTimeScale(0);
    source.play();
    EXPECT_EQ(framesUntilQuiet(), 5);
}

TEST_F(AudioSourceTest, AnInactiveObjectStopsItsSoundAndCannotPlay) {
    source.loop = true;
    source.play();
    source.playOneShot(steadyClip(0.3f));
    object.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(voices().voices().empty());
    // Playing on an inactive object does nothing, and the request is not kept for later: the
    // object becomes active below and stays silent.
    source.play();
    engine.frame(kFrame);
    EXPECT_FALSE(source.isPlaying());

    source.playOnAwake = false;
    object.setActive(true);
    EXPECT_FALSE(source.isPlaying());
    source.playOnAwake = true;
    // Playing on awake happens at the change to active, so the object must be switched off first
    // for the new setting to take effect.
    object.setActive(false);
    object.setActive(true);
    EXPECT_TRUE(source.isPlaying()) << "plays each time its object becomes active";
}

TEST_F(AudioSourceTest, ADisabledSourceIsSilent) {
    source.play();
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // Disabling the component removes its voice from the table, just as switching off the object
    // does.
    EXPECT_TRUE(voices().voices().empty());
}

TEST_F(AudioSourceTest, ADestroyedSourceTakesItsVoicesWithIt) {
    source.loop = true;
    source.play();
    source.playOneShot(steadyClip(0.3f));
    destroy(&object);
    // The destruction is carried out by the frame. After it, source and object refer to things
    // that are gone, so only the scene's table may be read.
    engine.frame(kFrame);
    EXPECT_TRUE(voices().voices().empty());
}

TEST_F(AudioSourceTest, ASourceKeptThroughSceneLoadsPlaysInItsNewScene) {
    source.loop = true;
    source.play();
    // The object must be moved before the reset, or it would be destroyed with its scene. Its old
    // voice stays behind in that scene's table, so play() has to start a new one, which the
    // persistent scene then holds.
    engine.scene().moveRootTo(object, engine.persistentScene());
    engine.resetScene(); // the old scene goes, with the sound it was making
    source.play();
    engine.frame(kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-5f);
    EXPECT_EQ(engine.persistentScene().system<AudioScene>().voices().voices().size(), 1u);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MutedSoundsKeepRunningSilently) {
    source.play();
    // The id stays valid through this test because the two frames below take only 0.2 s of the
    // clip's 0.5 s.
    const VoiceId id = voices().voices().front().id;
    AudioSettings::setMasterVolume(0);
    // The master volume shows in the gain at once, while a change to the source's own volume needs
    // a frame to reach the voice.
    EXPECT_FLOAT_EQ(voices().effectiveGain(id), 0);
    EXPECT_TRUE(source.isPlaying());
    AudioSettings::setMasterVolume(1);
    source.volume = 0;
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(voices().effectiveGain(id), 0);
    source.volume = 0.5f;
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(voices().effectiveGain(id), 0.5f);
}

TEST_F(AudioSourceTest, SceneFilesSetTheFieldsAndCopiesPlayOnTheirOwn) {
    loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
        {"name": "Gun", "components": [{"type": "AudioSource", "clip": "shot_ak", "loop": false,
            "volume": 0.7, "pitch": 1.2, "playOnAwake": false}]},
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "music_game",
            "loop": true}]}]})"),
                  "scene.json");
    auto* gun = engine.scene().find("Gun")->getComponent<AudioSource>();
    ASSERT_NE(gun->clip, nullptr);
    EXPECT_EQ(gun->clip->name(), "shot_ak");
    EXPECT_FLOAT_EQ(gun->volume, 0.7f);
    EXPECT_FLOAT_EQ(gun->pitch, 1.2f);
    EXPECT_FALSE(gun->isPlaying());
    // The Music entry does not set playOnAwake, so the default applies and it plays as soon as the
    // scene is loaded; the Gun entry turns it off.
    EXPECT_TRUE(engine.scene().find("Music")->getComponent<AudioSource>()->isPlaying());

    (*gun->typeInfo()->method("play"))(*gun);
    EXPECT_TRUE(gun->isPlaying());
    // The copy is taken while the gun is playing, so a copied voice or playing state would show up
    // in the checks below.
    GameObject& copy = instantiate(*engine.scene().find("Gun"));
    auto* shot = copy.getComponent<AudioSource>();
    EXPECT_EQ(shot->clip, gun->clip) << "copies share the clip";
    EXPECT_FLOAT_EQ(shot->volume, 0.7f);
    EXPECT_FALSE(shot->isPlaying()) << "private state starts afresh";
    shot->play();
    gun->stop();
    // Each source stops only its own voices, even when both play the same clip.
    EXPECT_TRUE(shot->isPlaying());
}

} // namespace
} // namespace nf::testing
