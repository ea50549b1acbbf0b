// Buying a gun in the shipped gun shop by taps on a 1280 x 720 surface, as fingers do it: one
// purchase takes one price, however many fingers land on the price at once.
#include "persistence/save_system.h"
#include "platform/storage/write_behind.h"
#include "shipped_run.h"

#include <gtest/gtest.h>
#include <memory>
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

} // namespace
