// The bot through the shipped scenes, headless: after a first game (a save record) it goes
// round the lobby and the shop, plays, kills; and the same seed plays the same run.
#include "autoplay/autoplay_setup.h"
#include "game/ad_service_setup.h"
#include "persistence/save_system.h"
#include "platform/app/exit_report.h"
#include "platform/scene/engine.h"
#include "platform/storage/write_behind.h"
#include "player/controls/TouchFieldController.h"
#include "scenes/shipped_run.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

class AutoplayRun : public nf::test::ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        // No connectivity probe (a wheel prize would ask the web); adverts as shipped.
        std::ofstream(dataDir / "settings.json") << R"({"probe.enabled": 0})";
        installServices = [] {
            installGameAdService();
            installAutoplay(kSeed);
        };
    }

    // The tally line the run printed, as JSON.
    static nlohmann::json tally(const std::string& out) {
        const auto at = out.find("autoplay: ");
        if (at == std::string::npos)
            return {};
        const auto start = at + 10;
        return nlohmann::json::parse(out.substr(start, out.find('\n', start) - start));
    }

    static constexpr std::uint64_t kSeed = 1;
};

TEST_F(AutoplayRun, GoesRoundTheLobbyAndTheShopThenPlaysAndKills) {
    saveSystem::savePlayer(PlayerDATA(70, nullptr, 0, 0, 1, 1), false); // after a first game
    nf::waitForStoreWriter();
    const std::string out = run({"--scene", "0", "--seconds", "90", "--seed", "1"});
    ASSERT_EQ(exitCode, 0) << out;
    const nlohmann::json t = tally(out);
    ASSERT_TRUE(t.is_object()) << "the tally line is printed at exit:\n" << out;
    EXPECT_EQ(t["scenesVisited"]["shop"], 1) << t;
    EXPECT_EQ(t["scenesVisited"]["lobby"], 2) << "the start, back from the shop, and no more\n"
                                              << t;
    // One game from the lobby; the world's enemies may kill the bot, and the restart is another.
    EXPECT_GE(t["games"].get<int>(), 1) << t;
    EXPECT_LE(t["games"].get<int>(), 1 + t["deaths"].get<int>()) << t;
    EXPECT_GT(t["coinsSpent"].get<int>(), 0) << "an upgrade was bought\n" << t;
    // Every coin earned and spent has its source and its purchase.
    long bySource = 0;
    for (const auto& [source, n] : t["coinsBySource"].items())
        bySource += n.get<long>();
    EXPECT_EQ(bySource, t["coinsEarned"].get<long>()) << t;
    EXPECT_EQ(t["coinsBySource"]["firstStart"], 10000) << t;
    EXPECT_EQ(t["spent"]["upgrades"], t["coinsSpent"]) << t;
    EXPECT_EQ(t["spent"]["skins"], 0) << t;
    EXPECT_EQ(t["money"]["start"], 70) << t;
    int kills = 0;
    for (const auto& [kind, n] : t["kills"].items())
        kills += n.get<int>();
    EXPECT_GE(kills, 1) << t;
}

TEST_F(AutoplayRun, TurnsTheViewByDraggingTheLookArea) {
    // The camera rig's yaw at exit: the game opens with a walk to a car a little to the right.
    installServices = [] {
        installGameAdService();
        installAutoplay(kSeed);
        nf::addExitReport([] {
            const auto* rig = nf::findFirst<TouchFieldController>();
            return rig ? "rig yaw: " + std::to_string(rig->camRotation.y) : std::string();
        });
    };
    const std::string out = run({"--scene", "1", "--seconds", "1", "--seed", "1"});
    ASSERT_EQ(exitCode, 0) << out;
    const auto at = out.find("rig yaw: ");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_GT(std::abs(std::stof(out.substr(at + 9))), 2.0f)
        << "the bot's drags on the look area turn the view\n"
        << out;
}

TEST_F(AutoplayRun, TheSameSeedPlaysTheSameGame) {
    const std::vector<std::string> args{"--scene", "1", "--seconds", "30",
                                        "--seed",  "1", "--stats"};
    const std::string first = run(args);
    ASSERT_EQ(exitCode, 0) << first;
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    const std::string second = run(args);
    ASSERT_EQ(exitCode, 0) << second;
    auto ending = [](const std::string& out) { return out.substr(out.find("state digest")); };
    EXPECT_EQ(ending(first), ending(second));
    EXPECT_TRUE(tally(first).is_object()) << first;
}

} // namespace
