// The loop between games as a player walks it through the shipped scenes: the lobby opens the
// shop, a gun is picked and bought, the shop goes back to the lobby, and PLAY starts the game
// after its interstitial, all by taps on a 1280 x 720 surface.
#include "game/ad_service_setup.h"
#include "persistence/save_system.h"
#include "platform/storage/write_behind.h"
#include "shipped_run.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Runs with the game's ad placements, ready at once and half a second long, so every ad the
// walk meets shows and is closed by a tap.
class LobbyWalk : public nf::test::ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        std::ofstream(dataDir / "settings.json")
            << R"({"ads.loadSeconds": 0, "ads.showSeconds": 0.5})";
        installServices = installGameAdService;
    }

    // From the lobby after a first game (500 to spend), `events` walk to the shop, buy the AK-74,
    // go back and start a game through its interstitial: checks it got there with that gun.
    void walkAndExpectTheAk74Bought(const std::string& events) {
        saveSystem::savePlayer(PlayerDATA(500, nullptr, 0, 0, 1, 1), false);
        nf::waitForStoreWriter();
        const std::string out =
            run({"--scene", "0", "--frames", "260", "--seed", "3", "--stats", "--watch",
                 "thePlayer", "--play", recording("walk.rec", events)});
        ASSERT_EQ(exitCode, 0) << out;
        EXPECT_TRUE(watched(out, "thePlayer")) << "the game world is running:\n" << out;

        const auto record = saveSystem::inspectPlayer().record;
        ASSERT_TRUE(record);
        EXPECT_EQ(record->money, 50) << "the AK-74 costs 450 of the 500";
        EXPECT_EQ(record->GunToUse, 1) << "the bought gun is the gun in use";
        ASSERT_TRUE(record->gunsIHave);
        EXPECT_EQ(*record->gunsIHave, (std::vector<std::int32_t>{1, 1, 0, 0, 0, 0, 0}));
    }
};

// A tap: down on one frame, up two frames later, at a point of the 1280 x 720 surface (y up).
// The canvases are laid out on 1920 x 1080, so a reference unit is 2/3 of a pixel here.
std::string tap(int frame, const char* point) {
    return std::to_string(frame) + " finger-down 1 " + point + "\n" + std::to_string(frame + 2) +
           " finger-up 1 " + point + "\n";
}

constexpr const char* kLobbyShopButton = "1153.33 460";     // right column, 150 above the middle
constexpr const char* kShopSecondGun = "133.33 550";        // "AK-74", second entry of the list
constexpr const char* kShopBuyButton = "640 146.67";        // "ChangeGun", bottom centre
constexpr const char* kShopMenuButton = "100 146.67";       // bottom left
constexpr const char* kLobbyPlayButton = "640 153.33";      // bottom centre, above the banner
constexpr const char* kInterstitialClose = "1160 660";      // the ad overlay's top-right control
constexpr const char* kDeathMenuTripleCoins = "550 264.67"; // the offer's yes, in the death menu

TEST_F(LobbyWalk, LobbyShopBuyBackAndPlayThroughTheInterstitial) {
    walkAndExpectTheAk74Bought(tap(10, kLobbyShopButton) + tap(30, kShopSecondGun) +
                               tap(40, kShopBuyButton) + tap(50, kShopMenuButton) +
                               tap(70, kLobbyPlayButton) + tap(150, kInterstitialClose));
}

// A game controller's button: down on one frame, up on the next.
std::string pad(int frame, const char* button) {
    return std::to_string(frame) + " pad-down 1 " + button + "\n" + std::to_string(frame + 1) +
           " pad-up 1 " + button + "\n";
}

TEST_F(LobbyWalk, APadWalksTheSameLoopWithTheDpadAndA) {
    // The focus starts on each screen's first button (the lobby's info button, the shop's
    // first gun) and steps by the buttons' places.
    const std::string lobby = pad(12, "dpdown") + pad(14, "a");  // the shop button
    const std::string shop = pad(30, "dpdown") + pad(32, "a")    // the AK-74
                             + pad(40, "dpright") + pad(42, "a") // buy
                             + pad(50, "dpleft") + pad(52, "a"); // back to the menu
    const std::string play = pad(70, "dpdown") + pad(72, "dpdown") + pad(74, "dpdown") +
                             pad(76, "dpdown") + pad(78, "a"); // play
    walkAndExpectTheAk74Bought("10 pad-added 1\n" + lobby + shop + play +
                               pad(150, "a")); // the interstitial's close
}

TEST_F(LobbyWalk, TheTripleCoinsOfferOfTheDeathMenuPaysTwiceTheGamesCoinsMore) {
    // A kill pays, death shows the menu and an interstitial; that one is closed, the offer taken
    // and its rewarded ad watched to the end.
    const std::string out =
        run({"--scene", "1", "--frames", "300", "--seed", "3", "--stats", "--call",
             "10:thePlayer:Controllers.saveMoneyWhenKillAndUpdateCounter", "--call",
             "30:thePlayer:Controllers.TakeDamage=250", "--play",
             recording("x3.rec", tap(120, kInterstitialClose) + tap(140, kDeathMenuTripleCoins) +
                                     tap(240, kInterstitialClose))});
    ASSERT_EQ(exitCode, 0) << out;
    const auto start = out.find("\ngame: ") + 7;
    const auto game = nlohmann::json::parse(out.substr(start, out.find('\n', start) - start));
    const int earned = game["coins"];
    ASSERT_GE(earned, 50) << out;
    EXPECT_EQ(game["coinsBalance"], 3 * earned) << "once in the game, twice from the ad\n" << out;
}

} // namespace
