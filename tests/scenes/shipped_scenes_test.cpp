// The scene files the game ships: each loads, runs, and the world plays as the player sees it.
#include "persistence/save_system.h"
#include "platform/app/platform_setup.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shipped_run.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using nf::test::kScenes;
using ShippedScenesTest = nf::test::ShippedRun;

TEST_F(ShippedScenesTest, EverySceneLoadsAndRuns) {
    for (const char* file : {"lobby.json", "world.json", "shop.json"}) {
        nf::Engine engine{nf::platformSetup()};
        ASSERT_NO_THROW(nf::loadSceneFile(engine.scene(), kScenes / file)) << file;
        for (int i = 0; i < 120; ++i)
            engine.frame(1.0f / 60);
    }
}

TEST_F(ShippedScenesTest, AFirstGameWritesTheFirstPlayRecord) {
    run({"--scene", "1", "--frames", "5"});
    ASSERT_EQ(exitCode, 0);
    const auto record = saveSystem::loadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->money, 70);
    ASSERT_TRUE(record->gunsIHave);
    EXPECT_EQ(*record->gunsIHave, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record->GunToUse, 0);
    EXPECT_EQ(record->shotSensitivity, 1);
}

// A crash in the middle of a write leaves a temporary beside the store; the next start removes
// it, even a start that stays in the lobby, which never reads the save file.
TEST_F(ShippedScenesTest, AStartInTheLobbyRemovesWhatACrashLeftOfBothStores) {
    for (const char* temporary : {"player.dG6Bdq.tmp", "prefs.json.tmp"})
        std::ofstream(dataDir / temporary) << "half of a write";
    run({"--scene", "0", "--frames", "5"});
    ASSERT_EQ(exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "player.dG6Bdq.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.tmp"));
}

TEST_F(ShippedScenesTest, ARecordedWalkReplaysExactlyAndMovesThePlayer) {
    const auto walk = dataDir / "walk.rec";
    // A finger on the movement stick (its centre at 230, 230 of the 1920 x 1080 layout, here
    // 1280 x 720), pushed up for two seconds.
    std::ofstream(walk) << "nightfall-input 1\n0 resize 1280 720\n2 finger-down 0 153 153\n"
                           "3 finger-move 0 153 200\n120 finger-up 0 153 200\n";
    const std::vector<std::string> args{"--scene", "1",        "--frames", "200",
                                        "--size",  "1280x720", "--play",   walk.string(),
                                        "--stats", "--watch",  "thePlayer"};
    const std::string first = run(args);
    ASSERT_EQ(exitCode, 0);
    const std::string again = run(args);
    auto tail = [](const std::string& out) { return out.substr(out.find("state digest")); };
    EXPECT_EQ(tail(first), tail(again));

    // The push is past the stick's edge, so the body walks at its full 5 m/s forward for the
    // 117 frames the finger is held: from z = -300 to about -290.25, straight ahead.
    const auto body = watched(first, "thePlayer");
    ASSERT_TRUE(body) << first;
    EXPECT_NEAR(body->x, -35, 0.1);
    EXPECT_NEAR(body->z, -300 + 5 * 117 / 60.0f, 0.3);
}

TEST_F(ShippedScenesTest, ABadRecordingStopsTheRunWithAMessage) {
    const auto bad = dataDir / "bad.rec";
    std::ofstream(bad) << "not a recording\n";
    ::testing::internal::CaptureStderr();
    run({"--scene", "1", "--frames", "5", "--play", bad.string()});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(exitCode, 0);
    EXPECT_NE(err.find("line 1"), std::string::npos) << err;
}

TEST_F(ShippedScenesTest, TheLobbyShowsTheStoredKillsAndLevel) {
    nf::Engine engine{nf::platformSetup()};
    nf::preferences().setInt("allKills", 12);
    nf::preferences().setInt("topKills", 7);
    nf::preferences().setInt("level", 2);
    nf::loadSceneFile(engine.scene(), kScenes / "lobby.json");
    engine.frame(1.0f / 60);
    const auto shown = [&](const char* label) {
        return engine.scene()
            .findPath(std::string("Menu/Panels/InfoPanel/") + label)
            ->getComponent<nf::Text>()
            ->text;
    };
    EXPECT_EQ(shown("Level"), "LEVEL: 2");
    EXPECT_EQ(shown("Total"), "TOTAL KILLS: 12");
    EXPECT_EQ(shown("Top"), "TOP KILLS: 7");
}

} // namespace
