// The last line of --stats: "game: " and the live figures of the game at exit, with stable keys.
#include "shipped_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using GameLine = nf::test::ShippedRun;

// Runs the shipped program with a scene, a frame count and scheduled calls, then checks the JSON
// it prints at exit. gameLine cuts that JSON out of the output, and keysOf lists its keys for
// comparison with this table. The comparison covers order as well as names, so adding, renaming or
// moving a key in the output means changing this table too.
const std::vector<std::string> kKeys{
    "soldiers",   "guards",       "spiders", "wolves",       "playerHealth", "playerShield",
    "playerDead", "kills",        "coins",   "gun",          "magazine",     "shots",
    "hits",       "skeletonTime", "inCar",   "coinsBalance", "money",        "gunToUse"};

// The "game: " line's JSON, which must come right after the state digest; keys kept in order.
nlohmann::ordered_json gameLine(const std::string& output) {
    const auto digest = output.find("state digest: ");
    const auto at = output.find("\ngame: ");
    if (digest == std::string::npos || at == std::string::npos || at < digest ||
        output.find('\n', digest) != at) {
        // A function that returns a value cannot use ASSERT, so the failure is recorded here and
        // the caller gets a null JSON value, which has no keys.
        ADD_FAILURE() << "no game line after the state digest:\n" << output;
        return {};
    }
    // `at` is the newline before the label, and "\ngame: " is 7 characters long. If no newline
    // ends the line, the length passed to substr is huge and is cut to what remains.
    const auto start = at + 7;
    return nlohmann::ordered_json::parse(output.substr(start, output.find('\n', start) - start));
}

// ordered_json iterates in the order the keys were printed; the plain json type would sort them
// and hide a change of order.
std::vector<std::string> keysOf(const nlohmann::ordered_json& line) {
    std::vector<std::string> keys;
    for (const auto& item : line.items())
        keys.push_back(item.key());
    return keys;
}

TEST_F(GameLine, AFreshGameShowsEveryKeyWithTheStartingFigures) {
    const auto line = gameLine(run({"--scene", "1", "--frames", "30", "--stats"}));
    EXPECT_EQ(keysOf(line), kKeys);
    EXPECT_EQ(line["playerHealth"], 100);
    EXPECT_EQ(line["playerShield"], 100);
    EXPECT_EQ(line["playerDead"], false);
    EXPECT_EQ(line["kills"], 0);
    EXPECT_EQ(line["coins"], 0);
    EXPECT_EQ(line["inCar"], false);
    EXPECT_EQ(line["gun"], 0) << "the pistol is in hand";
    EXPECT_EQ(line["magazine"], 15) << "a full level-0 pistol magazine";
    EXPECT_EQ(line["shots"], 0);
    EXPECT_EQ(line["hits"], 0);
}

TEST_F(GameLine, ShotsAndASwitchedGunShowInTheFigures) {
    const std::string pistol = "thePlayer/Main Camera/Guns/Glock-17:M1911.Shot";
    // Each --call gives a frame, an object path and a component's method, with an argument after
    // "=" where one is needed.
    const auto line = gameLine(
        run({"--scene", "1", "--frames", "40", "--stats", "--call", "10:" + pistol, "--call",
             "20:" + pistol, "--call", "30:HUD/ChangeGun:changeGun.chagneGunButtons=0"}));
    EXPECT_EQ(line["gun"], 0);
    EXPECT_EQ(line["shots"], 2);
    EXPECT_EQ(line["magazine"], 13) << "two bullets off the pistol's 15";
}

TEST_F(GameLine, DamageAKillAndDeathShowInTheFigures) {
    const auto line = gameLine(run({"--scene", "1", "--frames", "60", "--stats", "--call",
                                    "10:thePlayer:Controllers.saveMoneyWhenKillAndUpdateCounter",
                                    "--call", "20:thePlayer:Controllers.TakeDamage=130"}));
    EXPECT_EQ(line["kills"], 1);
    EXPECT_GE(line["coins"], 50) << "a soldier pays 50 to 199";
    EXPECT_LT(line["coins"], 200);
    // The shield takes the whole 130 and goes below zero, 100 - 130 = -30; the 30 it could not
    // cover comes off health, 100 - 30 = 70.
    EXPECT_EQ(line["playerShield"], -30);
    EXPECT_EQ(line["playerHealth"], 70);
    EXPECT_EQ(line["playerDead"], false);

    // 250 is more than the full shield and health together, 200, so this hit must kill.
    const auto dead = gameLine(run({"--scene", "1", "--frames", "60", "--stats", "--call",
                                    "20:thePlayer:Controllers.TakeDamage=250"}));
    EXPECT_EQ(dead["playerDead"], true);
}

TEST_F(GameLine, WithoutAPlayerThePlayersFiguresAreNull) {
    // Scene 0 has no player, yet the keys all stay and their values turn null, except inCar, which
    // remains a plain false.
    const auto line = gameLine(run({"--scene", "0", "--frames", "10", "--stats"}));
    EXPECT_EQ(keysOf(line), kKeys);
    EXPECT_TRUE(line["playerHealth"].is_null());
    EXPECT_TRUE(line["kills"].is_null());
    EXPECT_TRUE(line["gun"].is_null());
    EXPECT_TRUE(line["shots"].is_null());
    EXPECT_EQ(line["inCar"], false);
}

TEST_F(GameLine, TheLobbyAndTheShopShowTheStoredProgress) {
    // The runs in this test share stored data, so the null checks must come before the run of
    // scene 1.
    const auto first = gameLine(run({"--scene", "0", "--frames", "10", "--stats"}));
    EXPECT_EQ(first["coinsBalance"], 10000) << "a first start gives 10000 coins";
    EXPECT_TRUE(first["money"].is_null()) << "no game has made a save record yet";
    EXPECT_TRUE(first["gunToUse"].is_null());

    run({"--scene", "1", "--frames", "10"}); // the first game writes the record
    const auto shop = gameLine(run({"--scene", "2", "--frames", "10", "--stats"}));
    EXPECT_EQ(keysOf(shop), kKeys);
    EXPECT_EQ(shop["money"], 70);
    EXPECT_EQ(shop["gunToUse"], 0);
    EXPECT_EQ(shop["coinsBalance"], 10000);
}

} // namespace
