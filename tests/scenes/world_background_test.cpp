// The app sent to the background in the middle of a game (a phone's home key, a minimised
// window) is paused as the pause button pauses it, silent, and finds both stores on disk at that
// very moment; coming back leaves it paused until the player resumes. The lobby goes on, and a
// game that is over or paused already stays as it is. Each run replays a recording headless.
#include "persistence/save_system.h"
#include "platform/app/app_lifecycle.h"
#include "platform/audio/audio_scene.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/write_behind.h"
#include "shipped_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace nf::test {
namespace {

using Kind = InputEvent::Kind;

// The game as the app's answer to an event left it.
struct Moment {
    Kind kind;
    float timeScale;
    float volume;
    bool pauseMenu;  // the pause panel is shown
    bool deathMenu;  // the death menu is shown
    int playing;     // audio sources of both scenes that play
    int clickVoices; // voices of the click a pause plays, ended or not
    bool outputPaused;
    bool storesOnDisk; // both files on disk hold their newest content
    int coinsOnDisk;   // the "coins" key in prefs.json on disk; -1 without the file
};

// Nothing of `file` is only in memory: what the game holds is what the disk holds (or neither
// has it: the lobby of a first start has no save file).
bool onDiskAsNewest(const std::filesystem::path& file) {
    const FileRead newest = readNewest(file, 1 << 20);
    if (hasUnwritten(file))
        return false;
    if (newest.status == ReadStatus::NotFound)
        return !std::filesystem::exists(file);
    return newest.status == ReadStatus::Ok &&
           readFile(file) == std::string(newest.bytes.begin(), newest.bytes.end());
}

Moment momentOf(Kind kind) {
    Engine& engine = Engine::current();
    Moment m{kind,
             Time::timeScale(),
             AudioSettings::masterVolume(),
             false,
             false,
             0,
             0,
             AudioSettings::allPaused(),
             false,
             -1};
    m.pauseMenu = find("PauseMenu") != nullptr;
    m.deathMenu = find("DieMenu") != nullptr;
    const GameObject* click = find("UI Click");
    for (Scene* scene : {&engine.persistentScene(), &engine.scene()}) {
        for (const AudioSource* source : scene->findAll<AudioSource>()) {
            m.playing += source->isPlaying() ? 1 : 0;
            if (AudioScene* audio = scene->findSystem<AudioScene>(); audio && click)
                for (const Voice& voice : audio->voices().voices())
                    m.clickVoices += voice.owner == source && &source->gameObject() == click;
        }
    }
    const std::filesystem::path prefs = dataDirectory() / kPreferencesFileName;
    m.storesOnDisk = onDiskAsNewest(prefs) && onDiskAsNewest(saveSystem::savePath());
    if (const std::string text = readFile(prefs); !text.empty())
        m.coinsOnDisk = nlohmann::json::parse(text).value("coins", 0);
    return m;
}

class WorldBackground : public ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        installServices = [this] {
            setAppEventWatcher([this](Kind kind) { moments.push_back(momentOf(kind)); });
        };
    }
    std::vector<Moment> moments;
};

// The coins this game earned, from the --stats game line.
int gameCoins(const std::string& out) {
    const auto at = out.find("\"coins\":");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 8));
}

TEST_F(WorldBackground, PlayBackgroundForegroundResume) {
    // Walks, earns coins just before the home key, is away a second, comes back, resumes.
    const std::string out =
        run({"--scene", "1", "--seed", "1", "--stats", "--watch", "PauseMenu", "--call",
             "100:thePlayer:Controllers.addCoins", "--play",
             recording("away.rec", "5 key-down W\n60 key-up W\n100 background\n160 foreground\n"
                                   "220 key-down Escape\n221 key-up Escape\n300 end\n")});
    ASSERT_EQ(exitCode, 0) << out;
    ASSERT_EQ(moments.size(), 2u);

    const Moment& away = moments[0];
    EXPECT_EQ(away.kind, Kind::Background);
    EXPECT_TRUE(away.pauseMenu) << "the pause menu is not shown";
    EXPECT_EQ(away.timeScale, 0) << "game time goes on";
    EXPECT_EQ(away.volume, 0) << "the game is not muted";
    EXPECT_EQ(away.playing, 0) << "a sound plays on in the background (the music?)";
    EXPECT_TRUE(away.outputPaused);
    EXPECT_TRUE(away.storesOnDisk) << "a store was not on disk when the app went away";
    EXPECT_GE(away.coinsOnDisk, 100) << "the coins earned just before are not on disk";
    EXPECT_EQ(away.coinsOnDisk, gameCoins(out)) << out;

    const Moment& back = moments[1];
    EXPECT_EQ(back.kind, Kind::Foreground);
    EXPECT_TRUE(back.pauseMenu) << "coming back resumed the game by itself";
    EXPECT_EQ(back.timeScale, 0);
    EXPECT_FALSE(back.outputPaused);

    EXPECT_FALSE(watched(out, "PauseMenu")) << "the player's resume did not take";
    EXPECT_NE(out.find("\"playerDead\":false"), std::string::npos) << out;
}

TEST_F(WorldBackground, TheLobbyGoesOnAndAGameOverOrPausedStaysAsItIs) {
    struct Case {
        const char* name;
        int scene;
        std::vector<std::string> calls;
        const char* events;
        float timeScale; // before, away and back
        bool pauseMenu;
        bool deathMenu;
    };
    const Case cases[] = {
        {"the lobby", 0, {}, "60 background\n60 foreground\n90 end\n", 1, false, false},
        {"a game over",
         1,
         {"--call", "50:thePlayer:Controllers.TakeDamage=250"},
         "100 background\n100 foreground\n130 end\n",
         0,
         false,
         true},
        {"a paused game",
         1,
         {},
         "50 key-down Escape\n51 key-up Escape\n100 background\n100 foreground\n130 end\n",
         0,
         true,
         false},
    };
    for (const Case& c : cases) {
        moments.clear();
        std::vector<std::string> args{"--scene", std::to_string(c.scene),        "--seed", "1",
                                      "--play",  recording("away.rec", c.events)};
        args.insert(args.end(), c.calls.begin(), c.calls.end());
        run(args);
        ASSERT_EQ(exitCode, 0) << c.name;
        ASSERT_EQ(moments.size(), 2u) << c.name;
        for (const Moment& m : moments) {
            const char* when = m.kind == Kind::Background ? " (away)" : " (back)";
            EXPECT_EQ(m.timeScale, c.timeScale) << c.name << when;
            EXPECT_EQ(m.pauseMenu, c.pauseMenu) << c.name << when;
            EXPECT_EQ(m.deathMenu, c.deathMenu) << c.name << when;
            EXPECT_EQ(m.clickVoices, 0) << c.name << when << ": a pause's click, so a pause";
            EXPECT_TRUE(m.storesOnDisk) << c.name << when;
        }
        EXPECT_EQ(moments[0].playing, 0) << c.name << ": sound in the background";
        EXPECT_TRUE(moments[0].outputPaused) << c.name;
        EXPECT_FALSE(moments[1].outputPaused) << c.name;
        if (c.scene == 0) {
            EXPECT_GT(moments[1].playing, 0) << "the lobby's music did not come back";
        }
    }
}

TEST_F(WorldBackground, LowMemoryChangesNothingInTheGameAndSaysSoEachTime) {
    auto finalState = [](const std::string& out) {
        const auto at = out.find("state digest: ");
        return at == std::string::npos ? out : out.substr(at);
    };
    const std::vector<std::string> world{"--scene", "1", "--seed", "1", "--stats", "--play"};
    std::vector<std::string> plain = world;
    plain.push_back(recording("plain.rec", "5 key-down W\n200 key-up W\n400 end\n"));
    const std::string without = finalState(run(plain));
    ASSERT_EQ(exitCode, 0);

    LogCapture log;
    std::vector<std::string> short_ = world;
    short_.push_back(recording("short.rec",
                               "5 key-down W\n60 low-memory\n200 key-up W\n300 low-memory\n"
                               "400 end\n"));
    EXPECT_EQ(finalState(run(short_)), without) << "letting go of caches changed the game";
    EXPECT_EQ(exitCode, 0);
    std::vector<std::string> said;
    for (const std::string& line : log.lines())
        if (line.starts_with("low memory: "))
            said.push_back(line);
    EXPECT_EQ(said.size(), 2u) << "one line each time";
}

TEST_F(WorldBackground, TerminatingEndsTheRunCleanlyWithTheStoresWritten) {
    const std::string out = run({"--scene", "1", "--seed", "1", "--stats", "--call",
                                 "80:thePlayer:Controllers.addCoins", "--play",
                                 recording("end.rec", "100 terminate\n300 end\n")});
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("frame ticks: 100,"), std::string::npos) << out;
    ASSERT_EQ(moments.size(), 1u);
    EXPECT_TRUE(moments[0].storesOnDisk);
    EXPECT_EQ(moments[0].coinsOnDisk, gameCoins(out));
}

} // namespace
} // namespace nf::test
