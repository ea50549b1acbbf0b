// Two engines in one process share nothing: each has its own input, screen, quality and sound
// settings, random source, stores and services, and one engine's changes never reach the other.
// What an object asks of its engine goes to its own, whichever engine was made last.
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_settings.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/input/screen.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/engine.h"
#include "platform/scene/test_components.h"
#include "platform/storage/data_dir.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

// Leaves its mark on everything the facades keep.
void markEverything(Vec2 screen, int quality, std::uint64_t seed, const char* directory) {
    // None of these calls names an engine: they act on the current one, so a test must call this
    // while the engine it means to mark is current.
    Screen::setSize(screen);
    QualitySettings::setQualityLevel(quality);
    random().seed(seed);
    Input::apply({.kind = InputEvent::Kind::KeyDown, .key = nf::Key::W});
    setPrefabDirectory(directory);
    AudioSettings::setMasterVolume(0.25f);
}

TEST(EngineContext, ASecondEngineStartsFromTheDefaultsAndLeavesTheFirstAsItWas) {
    Engine first{platformSetup()};
    markEverything({800, 600}, 1, 42, "first/prefabs");
    // A separate generator with the same seed, drawn in step with the first engine's. One number
    // is compared before the second engine exists and one after it is gone, so any draw or
    // reseeding that leaked across would put the two out of step.
    Random expected(42);
    EXPECT_EQ(random().range(0, 1000), expected.range(0, 1000));
    {
        // Becomes current on construction; the end of this block destroys it and makes the first
        // engine current again.
        Engine second{platformSetup()};
        EXPECT_EQ(&Engine::current(), &second);
        EXPECT_EQ(Screen::size(), Vec2(1920, 1080)) << "the default screen, not the first's";
        EXPECT_EQ(QualitySettings::qualityLevel(), 3);
        EXPECT_FALSE(Input::key(nf::Key::W)) << "the first engine's key is not held here";
        EXPECT_EQ(prefabDirectory(), "scenes/prefabs");
        EXPECT_EQ(AudioSettings::masterVolume(), 1) << "sound controls of its own";
        // An engine that has not been seeded must draw the same numbers as a default-constructed
        // Random.
        Random fresh;
        EXPECT_EQ(random().range(0, 1000), fresh.range(0, 1000)) << "a random source of its own";
        // Values unlike the first engine's, so that a setting shared by both would show in the
        // checks after the block.
        markEverything({320, 240}, 5, 7, "second/prefabs");
        AudioSettings::pauseAll();
    }
    EXPECT_EQ(&Engine::current(), &first);
    EXPECT_EQ(Screen::size(), Vec2(800, 600));
    EXPECT_EQ(QualitySettings::qualityLevel(), 1);
    EXPECT_TRUE(Input::key(nf::Key::W));
    EXPECT_EQ(prefabDirectory(), "first/prefabs");
    EXPECT_FALSE(AudioSettings::allPaused());
    EXPECT_EQ(random().range(0, 1000), expected.range(0, 1000)) << "its sequence goes on unbroken";
}

TEST(EngineContext, EachEngineHasItsOwnWorldsAndLock) {
    Engine first{platformSetup()};
    Engine second{platformSetup()};
    // Both engines are alive here, so different addresses really mean different objects.
    EXPECT_NE(&first.systems(), &second.systems());
    EXPECT_NE(&first.worldLock(), &second.worldLock());
    EXPECT_NE(&first.scene(), &second.scene());
}

TEST(EngineContext, AnObjectsDelayedCallsAndCopiesStayWithItsOwnEngine) {
    Engine first{platformSetup()};
    Recorder& recorder = first.scene().createObject("A").addComponent<Recorder>();
    Engine second{platformSetup()}; // current from here on
    // Asked for while the second engine is current, so a call filed with the current engine
    // instead of the recorder's own would go astray.
    recorder.invoke("call", 0);
    const GameObject& copy = instantiate(recorder.gameObject());
    EXPECT_EQ(&copy.scene(), &first.scene()) << "a copy joins the loaded scene of its original";
    // The second engine's frame comes first: a call filed there would already have run and been
    // counted. The zero delay makes the call due by the first engine's next frame.
    second.frame(0.02f);
    EXPECT_EQ(recorder.calls, 0) << "the engine made last runs none of the first one's calls";
    first.frame(0.02f);
    EXPECT_EQ(recorder.calls, 1);
}

} // namespace
} // namespace nf::testing
