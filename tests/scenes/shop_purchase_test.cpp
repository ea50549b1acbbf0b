// Buying in the shipped scenes: a gun in the gun shop by taps on a 1280 x 720 surface, as fingers
// do it (one purchase takes one price, however many fingers land on the price at once), and an
// upgrade in the lobby, whose price never pays the player whatever a damaged store holds.
#include "persistence/save_system.h"
#include "platform/storage/write_behind.h"
#include "shipped_run.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using ShopPurchase = nf::test::ShippedRun;

// The canvases are laid out on 1920 x 1080, so a reference unit is 2/3 of a pixel here (y up).
constexpr const char* kShopRpg7 = "133.33 316.67"; // "RPG7", the seventh entry of the list
constexpr const char* kShopBuyButton = "640 146.67";
constexpr const char* kShopBuyButtonBeside = "660 150"; // a second finger on the same button

std::string touch(int frame, const char* kind, int finger, const char* point) {
    return std::to_string(frame) + " " + kind + " " + std::to_string(finger) + " " + point + "\n";
}

TEST_F(ShopPurchase, FingersOnThePriceTogetherBuyTheGunOnce) {
    struct Case {
        const char* what;
        std::string onThePrice; // after the RPG7 is selected
    };
    const Case cases[] = {
        {"one finger",
         touch(40, "finger-down", 1, kShopBuyButton) + touch(42, "finger-up", 1, kShopBuyButton)},
        {"two fingers lifted in one frame", touch(40, "finger-down", 1, kShopBuyButton) +
                                                touch(40, "finger-down", 2, kShopBuyButtonBeside) +
                                                touch(42, "finger-up", 1, kShopBuyButton) +
                                                touch(42, "finger-up", 2, kShopBuyButtonBeside)},
        {"two fingers lifted a frame apart", touch(40, "finger-down", 1, kShopBuyButton) +
                                                 touch(40, "finger-down", 2, kShopBuyButtonBeside) +
                                                 touch(42, "finger-up", 1, kShopBuyButton) +
                                                 touch(43, "finger-up", 2, kShopBuyButtonBeside)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveSystem::savePlayer(PlayerDATA(100000,
                                          std::make_shared<std::vector<std::int32_t>>(
                                              std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0}),
                                          0, 0, 1, 1),
                               false);
        nf::waitForStoreWriter();
        const std::string events = touch(20, "finger-down", 1, kShopRpg7) +
                                   touch(22, "finger-up", 1, kShopRpg7) + c.onThePrice;
        const std::string out = run({"--scene", "2", "--frames", "60", "--seed", "1", "--play",
                                     recording("buy.rec", events)});
        ASSERT_EQ(exitCode, 0) << out;

        const auto record = saveSystem::inspectPlayer().record;
        ASSERT_TRUE(record);
        EXPECT_EQ(record->money, 50000) << "the RPG7 costs 50000, once";
        EXPECT_EQ(record->GunToUse, 6);
        ASSERT_TRUE(record->gunsIHave);
        EXPECT_EQ(*record->gunsIHave, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 1}));
    }
}

TEST_F(ShopPurchase, ADamagedUpgradeLevelInTheStoreIsChargedAsLevel1) {
    for (const int stored : {-5, -400000}) {
        SCOPED_TRACE(stored);
        std::ofstream(dataDir / "prefs.json") << R"({"coins":10000,"1":1,"7":)" << stored << "}";
        const std::string out = run({"--scene", "0", "--frames", "30", "--seed", "1", "--call",
                                     "10:Lobby Controllers:SwitchGun.switchGun=6", "--call",
                                     "20:Lobby Controllers:shopController.buy"});
        ASSERT_EQ(exitCode, 0) << out;
        nf::waitForStoreWriter();
        const auto prefs = nlohmann::json::parse(std::ifstream(dataDir / "prefs.json"));
        EXPECT_EQ(prefs["coins"], 10000 - 7000) << "the RPG7's first upgrade costs 7000";
        EXPECT_EQ(prefs["7"], 2);
    }
}

} // namespace
