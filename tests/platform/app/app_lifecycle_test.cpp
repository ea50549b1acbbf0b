// How the app answers the system: going to the background tells the components, holds every
// sound and has the stores on disk before the answer returns; coming back plays the held sounds
// on; low memory lets go of what can be made again; terminating writes the stores and quits.
#include "../audio/test_clips.h"
#include "platform/app/app_lifecycle.h"
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_scene.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/reflect/assets.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/mesh_assets.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/write_behind.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace nf::testing {
namespace {

using Kind = InputEvent::Kind;

// Hears the app going and coming, and what the sound was doing at that moment.
class Listener : public Component {
public:
    struct Heard {
        bool inBackground;
        bool soundHeld; // all output paused when it heard
    };
    std::vector<Heard> heard;
    void onApplicationPause(bool inBackground) override {
        heard.push_back({inBackground, AudioSettings::allPaused()});
    }
};

// The "coins" key as the file on disk holds it, -1 when there is no file.
int coinsOnDisk(const std::filesystem::path& dir) {
    const std::string text = nf::test::readFile(dir / kPreferencesFileName);
    return text.empty() ? -1 : nlohmann::json::parse(text).value("coins", 0);
}

class AppLifecycleTest : public ::testing::Test {
protected:
    AppLifecycleTest() {
        engine.frame(kFrame); // the listener starts
        music.clip = steadyClip(10);
        music.loop = true;
        music.play();
        paused.clip = steadyClip(10);
        paused.play();
        paused.pause(); // the game's own pause of one sound
        engine.frame(kFrame);
    }
    ~AppLifecycleTest() override { setAppEventWatcher({}); }

    static constexpr float kFrame = 0.1f; // [Units: s]
    nf::test::ScopedDataDir dir;
    Engine engine{platformSetup()};
    GameObject& object = engine.scene().createObject("Speaker");
    Listener& listener = object.addComponent<Listener>();
    AudioSource& music = object.addComponent<AudioSource>();
    AudioSource& paused = engine.scene().createObject("Other").addComponent<AudioSource>();
};

TEST_F(AppLifecycleTest, TheBackgroundHoldsEverySoundAndFindsTheStoresOnDiskAtOnce) {
    preferences().setInt("coins", 70);
    engine.frame(kFrame);
    waitForStoreWriter();
    preferences().setInt("coins", 420); // this frame's change: staged, not yet written
    const float musicAt = music.time();
    int coinsWhenAnswered = -2;
    setAppEventWatcher([&](Kind kind) {
        if (kind == Kind::Background)
            coinsWhenAnswered = coinsOnDisk(dir.path());
    });

    answerAppEvent(engine, Kind::Background);
    EXPECT_EQ(coinsWhenAnswered, 420) << "the newest store was not on disk when the answer ended";
    EXPECT_FALSE(hasUnwritten(dir / kPreferencesFileName));
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_TRUE(listener.heard[0].inBackground);
    EXPECT_FALSE(listener.heard[0].soundHeld) << "the components hear it first (a pause's click)";
    EXPECT_FALSE(music.isPlaying()) << "the music plays on in the background";
    EXPECT_FALSE(paused.isPlaying());
    EXPECT_TRUE(AudioSettings::allPaused());
    answerAppEvent(engine, Kind::Background); // said twice: still held, heard again
    EXPECT_FALSE(music.isPlaying());

    answerAppEvent(engine, Kind::Foreground);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.time(), musicAt) << "the music goes on where it was held";
    EXPECT_FALSE(paused.isPlaying()) << "a sound the game paused itself stays paused";
    EXPECT_FALSE(AudioSettings::allPaused());
    ASSERT_EQ(listener.heard.size(), 3u);
    EXPECT_FALSE(listener.heard[2].inBackground);
    EXPECT_FALSE(listener.heard[2].soundHeld) << "the sound is back before the components hear";
}

TEST_F(AppLifecycleTest, TerminatingWritesTheStoresAndQuits) {
    preferences().setInt("coins", 9);
    answerAppEvent(engine, Kind::Terminate);
    EXPECT_EQ(coinsOnDisk(dir.path()), 9);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(AppLifecycleTest, LowMemoryLetsGoOfWhatCanBeMadeAgainAndSaysSoOnce) {
    const std::shared_ptr<Mesh> inUse = findMesh("sphere");
    const std::weak_ptr<Mesh> unused = findMesh("box");
    const auto handMade = std::make_shared<Mesh>("hand-made", std::vector<Vertex>(3),
                                                 std::vector<std::uint32_t>{0, 1, 2});
    Assets::add<Mesh>("hand-made", handMade);
    const std::weak_ptr<Mesh> handMadeSeen = handMade;
    ASSERT_FALSE(unused.expired()) << "the table holds what it made";
    setPrefabDirectory(dir.path());
    nf::test::writeFile(dir / "Crate.json", R"({"object": {"name": "Crate"}})");
    loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [{"prefab": "Crate"}]})"),
                  "level.json");

    LogCapture log;
    answerAppEvent(engine, Kind::LowMemory);
    EXPECT_TRUE(unused.expired()) << "a made mesh that nothing uses stayed";
    EXPECT_EQ(findMesh("sphere"), inUse) << "a mesh in use was let go";
    EXPECT_EQ(Assets::find<Mesh>("hand-made"), handMade) << "nothing could make it again";
    EXPECT_NE(findMesh("box"), nullptr) << "made again when asked for";
    EXPECT_TRUE(listener.heard.empty()) << "low memory is no pause";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "low memory: let go of 1 prefab file, 0 sounds and 1 mesh not in "
                              "use; they are made again when next needed");
    nf::test::writeFile(dir / "Crate.json", R"({"object": {"name": "Crate 2"}})");
    loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [{"prefab": "Crate"}]})"),
                  "level.json");
    EXPECT_NE(engine.scene().find("Crate 2"), nullptr) << "the prefab file was not read again";
}

} // namespace
} // namespace nf::testing
