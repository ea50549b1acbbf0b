// The world fights back: a minute of a player who stands still, run headless through the
// shipped scene, read from the "game:" line of the --stats report. Standing still is not
// harmless for the enemies either: the crosshair fires the gun by itself at an enemy under it.
#include "shipped_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using WorldEnemies = nf::test::ShippedRun;

// The JSON of the report's "game: " line; null when there is none.
nlohmann::json gameLine(const std::string& output) {
    const std::string marker = "game: ";
    const auto at = output.find(marker);
    if (at == std::string::npos)
        return nullptr;
    const auto end = output.find('\n', at);
    return nlohmann::json::parse(output.substr(at + marker.size(), end - at - marker.size()));
}

TEST_F(WorldEnemies, EveryKindLivesInTheWorldAndAnIdlePlayerIsHurtWithinAMinute) {
    const std::string out = run({"--scene", "1", "--seconds", "60", "--seed", "1", "--stats"});
    ASSERT_EQ(exitCode, 0);
    const nlohmann::json game = gameLine(out);
    ASSERT_TRUE(game.is_object()) << out;
    for (const char* key :
         {"soldiers", "guards", "spiders", "wolves", "playerHealth", "playerShield", "playerDead",
          "kills", "coins", "gun", "magazine", "shots", "hits", "skeletonTime", "inCar"})
        EXPECT_TRUE(game.contains(key)) << "the game line lists " << key;
    for (const char* kind : {"soldiers", "guards", "spiders", "wolves"})
        EXPECT_GT(game[kind].get<int>(), 0) << kind << " in the world";
    const bool hurt = game["playerShield"].get<float>() < 100 ||
                      game["playerHealth"].get<float>() < 100 || game["playerDead"].get<bool>();
    EXPECT_TRUE(hurt) << out.substr(out.find("game: "));
    // Every kill came from the crosshair's own fire: no hits without shots, no kills without hits.
    EXPECT_LE(game["hits"].get<int>(), game["shots"].get<int>());
    EXPECT_TRUE(game["kills"].get<int>() == 0 || game["hits"].get<int>() > 0)
        << "a kill without a hit";
    EXPECT_FALSE(game["inCar"].get<bool>());
}

} // namespace
