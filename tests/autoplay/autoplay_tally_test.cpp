// The bot's tally: coins by where they came from and what they bought, and gun-shop money.
#include "autoplay/autoplay_tally.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

nlohmann::json lineOf(const autoplay::Tally& tally) {
    const std::string line = tally.line();
    // Parses what follows the first space, which drops the one-word label; without a space, npos +
    // 1 wraps to 0 and the whole line is parsed.
    return nlohmann::json::parse(line.substr(line.find(' ') + 1));
}

TEST(AutoplayTally, CoinsAreBookedBySourceAndPurchase) {
    using autoplay::CoinsIn;
    using autoplay::CoinsOut;
    autoplay::Tally tally;
    // Each call passes both a source and a purchase, but the direction of the change picks the one
    // that counts: this rise of 10000 goes to firstStart and its Skin is ignored.
    tally.coinsMoved(0, 10000, CoinsIn::FirstStart, CoinsOut::Skin);
    tally.coinsMoved(10000, 5500, CoinsIn::FirstStart, CoinsOut::Upgrade);
    tally.coinsMoved(5500, 6000, CoinsIn::Game, CoinsOut::Upgrade);
    tally.coinsMoved(6000, 7000, CoinsIn::FreeCoins, CoinsOut::Upgrade);
    tally.coinsMoved(7000, 7300, CoinsIn::Wheel, CoinsOut::Upgrade);
    tally.coinsMoved(7300, 2300, CoinsIn::Wheel, CoinsOut::Skin);
    const nlohmann::json line = lineOf(tally);
    // The rises are 10000 + 500 + 1000 + 300; the falls below are 4500 for the upgrade and 5000
    // for the skin.
    EXPECT_EQ(line["coinsEarned"], 11800);
    EXPECT_EQ(line["coinsSpent"], 9500);
    EXPECT_EQ(
        line["coinsBySource"],
        nlohmann::json::parse(R"({"games":500,"firstStart":10000,"freeCoins":1000,"wheel":300})"));
    EXPECT_EQ(line["spent"], nlohmann::json::parse(R"({"upgrades":4500,"skins":5000,"guns":0})"));
}

TEST(AutoplayTally, GunShopMoneyIsNullUntilSeenThenItsRisesAndFallsAreBooked) {
    autoplay::Tally tally;
    EXPECT_EQ(lineOf(tally)["money"],
              nlohmann::json::parse(R"({"start":null,"last":null,"earned":0})"));
    // The first 70 sets the start and is not earned, the repeat changes nothing, then +450, -450
    // and +30 give 480 earned and 450 spent.
    for (int money : {70, 70, 520, 70, 100})
        tally.moneySeen(money);
    const nlohmann::json line = lineOf(tally);
    EXPECT_EQ(line["money"], nlohmann::json::parse(R"({"start":70,"last":100,"earned":480})"));
    EXPECT_EQ(line["spent"]["guns"], 450) << "a fall of gun-shop money is a gun bought";
}

} // namespace
