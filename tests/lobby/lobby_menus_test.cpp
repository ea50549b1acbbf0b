/*
 * Presses the lobby's menus in a running engine: the coin display, play, shop entry, the sliding
 * panel and the two ad offers. A scene load is noted by its index and an ad ends when the test
 * says so, so what follows a press can be checked step by step. The usual order is to set up state
 * and components, run a frame so they start, press, finish the ad if there is one, and run another
 * frame for the result to arrive. Rewards are checked both in the stored coins and in the labels.
 */
#include "lobby/MainController.h"
#include "lobby/MenuPanelScript.h"
#include "lobby/closeMeAfter.h"
#include "lobby/earnMoneyPannel.h"
#include "lobby/ifYouWantX3Money.h"
#include "lobby/lobbyConrollewr.h"
#include "lobby/lobby_fixture.h"
#include "persistence/save_system.h"
#include "platform/audio/audio_settings.h"
#include "platform/core/log.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "player/Controllers.h"

#include <gtest/gtest.h>
#include <vector>

namespace lobby_test {
namespace {

class LobbyMenusTest : public LobbyTest {
protected:
    LobbyMenusTest() {
        // The source adds nothing to a loaded scene and only notes its index: 1 is the game, 2 the
        // shop.
        engine.setSceneSource([this](int index, nf::Scene&) { loaded.push_back(index); });
    }
    nf::Text& label(const char* name) {
        return engine.scene().createObject(name).addComponent<nf::Text>();
    }

    std::vector<int> loaded;
};

TEST_F(LobbyMenusTest, CoinDisplayGivesANewPlayer10000AndShowsPlainDigits) {
    nf::QualitySettings::setShadows(nf::ShadowQuality::Disable); // as the game world leaves it
    nf::Text& coins = label("Coins");
    engine.scene().createObject("Lobby").addComponent<lobbyConrollewr>().coinsText = &coins;
    frames(1);
    EXPECT_EQ(coins.text, "10000");
    EXPECT_EQ(nf::preferences().getInt("coins"), 10000);
    EXPECT_EQ(nf::QualitySettings::shadows(), nf::ShadowQuality::All);

    // The label is refreshed by hand here, with a number long enough to show grouping marks if a
    // format added them.
    nf::preferences().setInt("coins", 1234567);
    engine.scene().findFirst<lobbyConrollewr>()->updateTxt();
    EXPECT_EQ(coins.text, "1234567") << "no grouping, no currency sign";
}

TEST_F(LobbyMenusTest, AStoredBalanceIsKeptAtStart) {
    // A stored 0 differs from a missing key: only the missing key earns the 10000 of a new player.
    nf::preferences().setInt("coins", 0);
    nf::Text& coins = label("Coins");
    engine.scene().createObject("Lobby").addComponent<lobbyConrollewr>().coinsText = &coins;
    frames(1);
    EXPECT_EQ(coins.text, "0") << "a spent balance is not a first start";
}

TEST_F(LobbyMenusTest, PlayStartsTheGameAfterTheInterstitialOrAtOnceWithoutOne) {
    auto& lobby = engine.scene().createObject("Lobby").addComponent<lobbyConrollewr>();
    frames(1);
    lobby.playButton();
    frames(1);
    EXPECT_EQ(loaded, std::vector<int>{1}) << "no interstitial ready: the game starts at once";

    // That load replaced the scene and the lobby with it: a new lobby for the second press.
    loaded.clear();
    auto& again = engine.scene().createObject("Lobby").addComponent<lobbyConrollewr>();
    frames(1);
    // With the slot ready the press shows the ad and the load waits for it; a skipped ad starts
    // the game just as well, as no reward depends on it.
    ads->setReady("Android_Interstitial");
    again.playButton();
    frames(1);
    EXPECT_EQ(ads->shown, std::vector<std::string>{"Android_Interstitial"});
    EXPECT_TRUE(loaded.empty()) << "the game waits for the interstitial to end";
    ads->finish("Android_Interstitial", nf::ShowResult::Skipped);
    frames(1);
    EXPECT_EQ(loaded, std::vector<int>{1});
}

TEST_F(LobbyMenusTest, MainMenuRestoresAStoppedGameAndOpensTheShopOnlyWithASaveRecord) {
    // Both are 0 before the menu exists, so the values of 1 below can only come from its start.
    nf::AudioSettings::setMasterVolume(0);
    nf::Time::setTimeScale(0);
    nf::GameObject& notice = engine.scene().createObject("ShopNotice");
    auto& menu = engine.scene().createObject("Menu").addComponent<MainController>();
    menu.startNewGameBeforeEnterShopPanel = &notice;
    frames(1);
    EXPECT_EQ(nf::AudioSettings::masterVolume(), 1);
    EXPECT_EQ(nf::Time::timeScale(), 1);
    EXPECT_FALSE(notice.activeSelf());

    nf::LogCapture log;
    menu.enterShop();
    frames(1);
    EXPECT_TRUE(log.has("canot join store"));
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_TRUE(loaded.empty());

    // A record is enough to open the shop even without a guns array, as the null here shows.
    saveSystem::savePlayer(PlayerDATA(70, nullptr, 0, 0, 1, 1), false);
    menu.enterShop();
    frames(1);
    EXPECT_EQ(loaded, std::vector<int>{2});
}

class SlidingPanelTest : public LobbyMenusTest {
protected:
    // The panel's place is set before the first frame, because the slider takes closedX from it at
    // start. Both members exist by then, as they are initialized before this body runs.
    SlidingPanelTest() {
        panel.transform().setLocalPosition({1000, 0, 0});
        slider.panel = &panel;
        frames(1);
    }
    nf::GameObject& panel = engine.scene().createObject("Panel");
    MenuPanelScript& slider = engine.scene().createObject("Slider").addComponent<MenuPanelScript>();
};

TEST_F(SlidingPanelTest, OpensTo780AndClosesBackTo1000InElevenStepsEach) {
    EXPECT_FALSE(panel.activeSelf()) << "hidden at start";
    EXPECT_EQ(slider.closedX, 1000);
    slider.setPanel();
    EXPECT_TRUE(panel.activeSelf());
    // The steps are called by hand and no frame runs, so the repeating calls cannot add any. Each
    // moves 20: ten go from 1000 to 800, and the eleventh reaches 780, the first value at or below
    // 790, which ends the repeat.
    for (int step = 1; step <= 10; ++step)
        slider.setPanelEvoke();
    EXPECT_EQ(panel.transform().localPosition().x, 800);
    EXPECT_TRUE(slider.isInvoking("setPanelEvoke")) << "800 is not yet at or below 790";
    slider.setPanelEvoke();
    EXPECT_EQ(panel.transform().localPosition().x, 780);
    EXPECT_FALSE(slider.isInvoking("setPanelEvoke"));

    slider.removePanel();
    // Ten steps back give 780 + 200 = 980, still short of 1000, so the panel stays shown until the
    // eleventh.
    for (int step = 1; step <= 10; ++step)
        slider.removePanelEvoke();
    EXPECT_TRUE(panel.activeSelf());
    slider.removePanelEvoke();
    EXPECT_EQ(panel.transform().localPosition().x, 1000);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(slider.isInvoking("removePanelEvoke"));
}

TEST_F(SlidingPanelTest, RepeatingCallsCarryTheSlideToItsEndAndRepeatsAreIgnored) {
    slider.removePanel(); // closing a closed panel
    frames(5);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(panel.transform().localPosition().x, 1000);

    slider.setPanel();
    slider.setPanel(); // opening an open panel
    // 50 frames of 0.02 s make one second, time enough for the eleven steps.
    frames(50);
    EXPECT_EQ(panel.transform().localPosition().x, 780);
    slider.removePanel();
    frames(50);
    EXPECT_EQ(panel.transform().localPosition().x, 1000);
    EXPECT_FALSE(panel.activeSelf());
}

// offerText is static, so this needs no engine or fixture.
TEST(TripleCoinsOfferText, ShowsTheEarnedCoinsAndThreeTimesThem) {
    EXPECT_EQ(ifYouWantX3Money::offerText(500), "500 ---> 1500");
    EXPECT_EQ(ifYouWantX3Money::offerText(0), "0 ---> 0");
}

TEST_F(LobbyMenusTest, TripleCoinsOfferPaysTwiceMoreAndSaysThreeTimes) {
    Controllers& player = engine.scene().createObject("thePlayer").addComponent<Controllers>();
    player.moneyEarnedThisTime = 500;
    nf::preferences().setInt("coins", 500); // the game paid the 500 once already
    nf::GameObject& offer = engine.scene().createObject("Offer");
    // Inactive during the first frame, so the test covers an offer that fills in its text when it
    // is shown later.
    offer.setActive(false);
    nf::Text& offerLabel = label("OfferText");
    auto& x3 = offer.addComponent<ifYouWantX3Money>();
    x3.moneyTxt = &offerLabel;
    x3.pannel = &offer;
    nf::GameObject& message = engine.scene().createObject("Reward");
    // Scale 0 hides the message while its object stays active; the reward brings it to 1.
    message.transform().setLocalScale(nf::Vec3(0));
    message.addComponent<closeMeAfter>();
    nf::GameObject& messageText = engine.scene().createObject("Text");
    messageText.transform().setParent(&message.transform());
    nf::Text& rewardLabel = messageText.addComponent<nf::Text>();
    frames(1);

    offer.setActive(true); // the death menu shows the offer
    frames(1);
    EXPECT_EQ(offerLabel.text, "500 ---> 1500");
    ads->setReady("x3money");
    x3.yesButton();
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_EQ(ads->shown, std::vector<std::string>{"x3money"});
    ads->finish("x3money", nf::ShowResult::Finished);
    frames(1);
    // 500 already paid plus 2 * 500 for the ad makes 1500, so the message counts the whole sum and
    // not just what the ad added.
    EXPECT_EQ(nf::preferences().getInt("coins"), 1500);
    EXPECT_EQ(rewardLabel.text, "you earn 1500 coins!");
    EXPECT_EQ(message.transform().localScale(), nf::Vec3(1));

    message.getComponent<closeMeAfter>()->close();
    frames(1);
    EXPECT_FALSE(message.activeSelf());
}

TEST_F(LobbyMenusTest, AnOfferTakenWithNoAdReadyGrantsNothingAndStillCloses) {
    nf::preferences().setInt("coins", 500);
    nf::GameObject& offer = engine.scene().createObject("Offer");
    auto& x3 = offer.addComponent<ifYouWantX3Money>();
    x3.pannel = &offer;
    frames(1);
    x3.yesButton();
    frames(1);
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(nf::preferences().getInt("coins"), 500);
}

TEST_F(LobbyMenusTest, FreeCoinsPayAWatchedAdAndShowItOnTheCoinDisplay) {
    nf::Text& coins = label("Coins");
    engine.scene().createObject("Lobby").addComponent<lobbyConrollewr>().coinsText = &coins;
    nf::GameObject& panel = engine.scene().createObject("FreeCoins");
    auto& offer = engine.scene().createObject("Offer").addComponent<earnMoneyPannel>();
    offer.pannel = &panel;
    frames(1);
    EXPECT_FALSE(panel.activeSelf()) << "closed at start";
    // Marked ready once; that serves both the skipped and the finished showing.
    ads->setReady("Android_Rewarded");
    offer.showRewardAds();
    ads->finish("Android_Rewarded", nf::ShowResult::Skipped);
    frames(1);
    EXPECT_EQ(coins.text, "10000") << "a skipped ad pays nothing";
    offer.showRewardAds();
    ads->finish("Android_Rewarded", nf::ShowResult::Finished);
    frames(1);
    // The 10000 of a new player plus 1000 for the finished ad; the display follows without a call
    // to updateTxt from the test.
    EXPECT_EQ(nf::preferences().getInt("coins"), 11000);
    EXPECT_EQ(coins.text, "11000");
}

} // namespace
} // namespace lobby_test
