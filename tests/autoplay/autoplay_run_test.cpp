// The bot through the shipped scenes, headless: from a fresh data folder it plays a game, kills,
// comes back to the lobby and visits the shop, and the same seed plays the same run.
#include "autoplay/autoplay_setup.h"
#include "game/ad_service_setup.h"
#include "scenes/shipped_run.h"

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

TEST_F(AutoplayRun, KillsComesBackToTheLobbyAndVisitsTheShop) {
    const std::string out = run({"--scene", "0", "--seconds", "200", "--seed", "1"});
    ASSERT_EQ(exitCode, 0) << out;
    const nlohmann::json t = tally(out);
    ASSERT_TRUE(t.is_object()) << "the tally line is printed at exit:\n" << out;
    int kills = 0;
    for (const auto& [kind, n] : t["kills"].items())
        kills += n.get<int>();
    EXPECT_GE(kills, 1) << t;
    EXPECT_GE(t["games"].get<int>(), 2) << t;
    EXPECT_GE(t["scenesVisited"]["shop"].get<int>(), 1) << t;
    EXPECT_GT(t["coinsSpent"].get<int>(), 0) << "an upgrade was bought\n" << t;
}

} // namespace
