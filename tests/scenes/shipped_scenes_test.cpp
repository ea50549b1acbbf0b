// The scene files the game ships: each loads, runs, and the world plays as the player sees it.
#include "persistence/save_system.h"
#include "platform/app/application.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/storage/data_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

const std::filesystem::path kScenes = std::filesystem::path(NF_SOURCE_DIR) / "scenes";

class ShippedScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir =
            std::filesystem::temp_directory_path() /
            ("nf-scenes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        nf::setDataDirectory(dataDir);
        nf::setPrefabDirectory(kScenes / "prefabs");
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // Runs the game headless as `nightfall --headless` would, returning what it printed.
    std::string run(std::vector<std::string> args) {
        args.insert(args.end(),
                    {"--headless", "--content", NF_SOURCE_DIR, "--data-dir", dataDir.string()});
        ::testing::internal::CaptureStdout();
        exitCode = nf::runApplication(nf::parseCommandLine(args));
        return ::testing::internal::GetCapturedStdout();
    }

    std::filesystem::path dataDir;
    int exitCode = -1;
};

TEST_F(ShippedScenesTest, EverySceneLoadsAndRuns) {
    for (const char* file : {"lobby.json", "world.json", "shop.json"}) {
        nf::Engine engine;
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

TEST_F(ShippedScenesTest, ARecordedWalkReplaysExactlyAndMovesThePlayer) {
    const auto walk = dataDir / "walk.rec";
    std::filesystem::create_directories(dataDir);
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

    const std::string still = run({"--scene", "1", "--frames", "200", "--watch", "thePlayer"});
    EXPECT_NE(first.substr(first.find("thePlayer at")), still.substr(still.find("thePlayer at")));
}

TEST_F(ShippedScenesTest, ABadRecordingStopsTheRunWithAMessage) {
    const auto bad = dataDir / "bad.rec";
    std::filesystem::create_directories(dataDir);
    std::ofstream(bad) << "not a recording\n";
    ::testing::internal::CaptureStderr();
    run({"--scene", "1", "--frames", "5", "--play", bad.string()});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(exitCode, 0);
    EXPECT_NE(err.find("line 1"), std::string::npos) << err;
}

} // namespace
