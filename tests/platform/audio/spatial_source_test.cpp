// Sounds with a place in a scene: heard through the listener on the camera, louder near it,
// leaning to their side, and following both as they move.
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "test_clips.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

constexpr float kFrame = 1.0f / 60; // [Units: s] fixed frame time

class SpatialSourceTest : public ::testing::Test {
protected:
    SpatialSourceTest() {
        ears.addComponent<Camera>();
        ears.addComponent<AudioListener>();
        source.clip = steadyClip(1);
        source.loop = true;
        source.spatial = true;
        source.minDistance = 2;
        source.maxDistance = 20;
    }
    // The place its clip is heard from now.
    VoicePlace heard() {
        const auto& voices = engine.scene().system<AudioScene>().voices().voices();
        return voices.empty() ? VoicePlace{-1, -2} : voices.front().place;
    }

    Engine engine{platformSetup()};
    GameObject& ears = engine.scene().createObject("Main Camera");
    GameObject& speaker = engine.scene().createObject("Speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
};

TEST_F(SpatialSourceTest, ASoundFadesWithDistanceAndLeansToItsSide) {
    struct Case {
        Vec3 at; // [Units: m] the speaker; the listener is at the origin looking along +z
        float gain, pan;
    };
    for (const Case c : {Case{{0, 0, 1}, 1, 0}, Case{{10, 0, 0}, (0.2f - 0.1f) / 0.9f, 1},
                         Case{{-5, 0, 0}, (0.4f - 0.1f) / 0.9f, -1}, Case{{0, 0, -25}, 0, 0}}) {
        speaker.transform().setPosition(c.at);
        source.play();
        EXPECT_NEAR(heard().gain, c.gain, 1e-4f) << "placed as it starts, at " << c.at.x;
        EXPECT_NEAR(heard().pan, c.pan, 1e-4f);
    }
}

TEST_F(SpatialSourceTest, ThePlaceFollowsTheSpeakerAndTheListenerEveryFrame) {
    speaker.transform().setPosition({0, 0, 30});
    source.play();
    EXPECT_FLOAT_EQ(heard().gain, 0) << "out of earshot";
    speaker.transform().setPosition({0, 0, 2});
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(heard().gain, 1) << "came close";
    ears.transform().setPosition({-10, 0, 2}); // the listener steps left: the sound is right
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(heard().pan, 1);
    EXPECT_NEAR(heard().gain, (0.2f - 0.1f) / 0.9f, 1e-4f);
}

TEST_F(SpatialSourceTest, AOneShotIsPlacedToo) {
    source.loop = false;
    speaker.transform().setPosition({20, 0, 0});
    source.playOneShot(steadyClip(0.2f));
    EXPECT_FLOAT_EQ(heard().gain, 0) << "a shot beyond maxDistance is not heard";
    EXPECT_FLOAT_EQ(heard().pan, 1);
}

TEST_F(SpatialSourceTest, ASoundWithoutAPlaceIsHeardAlikeEverywhere) {
    source.spatial = false;
    speaker.transform().setPosition({500, 0, 0});
    source.play();
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(heard().gain, 1);
    EXPECT_FLOAT_EQ(heard().pan, 0);
}

TEST_F(SpatialSourceTest, TheListenerIsTheCameraWithAnAudioListenerElseTheScreensCamera) {
    // A second camera drawn over the first, without a listener: the listener still hears.
    GameObject& overlay = engine.scene().createObject("Overlay Camera");
    overlay.addComponent<Camera>().depth = 5;
    overlay.transform().setPosition({0, 0, 100});
    speaker.transform().setPosition({0, 0, 1});
    source.play();
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(heard().gain, 1) << "heard through the AudioListener";

    ears.setActive(false); // no listener left: the camera drawn last onto the screen hears
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(heard().gain, 0) << "100 m from the overlay camera";
    speaker.transform().setPosition({0, 0, 99});
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(heard().gain, 1);

    ears.setActive(true);
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(heard().gain, 0) << "the listener is back";
}

} // namespace
} // namespace nf::testing
