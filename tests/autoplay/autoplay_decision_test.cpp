// The bot's judgement as a table: each row is a situation it meets and the click, stick and
// buttons it answers with.
#include "autoplay/autoplay_decision.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using autoplay::Action;
using autoplay::Control;
using autoplay::Place;
using autoplay::Situation;

// `given` changes only what sets its situation apart from inWorld(), and `expect` checks only the
// parts of the answer that matter to the row.
struct Row {
    std::string name;
    std::function<void(Situation&)> given;
    std::function<void(const Action&)> expect;
};

// The common starting point is on foot in the game world with a full magazine and an enemy known,
// 30 to the right and 40 away, but not in view. Changing these numbers changes rows that never
// mention them, such as the one that steers a car to the right.
Situation inWorld() {
    Situation s;
    s.place = Place::GameWorld;
    s.magazine = 15;
    s.magazineSize = 15;
    s.enemy = {true, {30, 5}, 40};
    return s;
}

void clicks(const Action& a, Control control) {
    // Compared as ints, so that a failure prints two plain numbers.
    EXPECT_EQ(static_cast<int>(a.click), static_cast<int>(control));
}

// Rows that set several flags at once also pin down which of them wins, so the order of the checks
// in decide() is under test as well as each answer.
const Row kRows[] = {
    {"an enemy in view is aimed at, walked to from afar and fired on once the aim is true",
     [](Situation& s) {
         // An offset of 2 and -1 is small enough to be turned in full within one frame and to
         // count as a true aim. From 30 away the bot walks forward.
         s.enemyInView = true;
         s.enemy = {true, {2, -1}, 30};
     },
     [](const Action& a) {
         clicks(a, Control::None);
         EXPECT_TRUE(a.fire);
         EXPECT_FLOAT_EQ(a.turn.x, 2);
         EXPECT_FLOAT_EQ(a.turn.y, -1);
         EXPECT_EQ(a.move, nf::Vec2(0, 1));
     }},
    {"an enemy in view but off the aim turns the view at most a thumb's drag, without firing",
     [](Situation& s) {
         // The 90 to the right is cut to the limit for one frame. At 8 away the bot moves sideways
         // instead of forward, and strafeSide -1 makes that (-1, 0).
         s.enemyInView = true;
         s.enemy = {true, {90, 0}, 8};
         s.strafeSide = -1;
     },
     [](const Action& a) {
         EXPECT_FALSE(a.fire);
         EXPECT_FLOAT_EQ(a.turn.x, autoplay::kMaxTurnPerFrame);
         EXPECT_EQ(a.move, nf::Vec2(-1, 0)) << "close in: a side-step";
     }},
    {"an empty magazine with an enemy in view is reloaded",
     [](Situation& s) {
         s.enemyInView = true;
         s.magazine = 0;
     },
     [](const Action& a) { clicks(a, Control::Reload); }},
    {"an empty magazine that is being reloaded keeps the fight going",
     [](Situation& s) {
         // The magazine is empty as in the row above. Only `reloading` differs, and it keeps the
         // bot from clicking Reload a second time.
         s.enemyInView = true;
         s.enemy.turn = {0, 0};
         s.magazine = 0;
         s.reloading = true;
     },
     [](const Action& a) {
         clicks(a, Control::None);
         EXPECT_TRUE(a.fire);
     }},
    {"low health walks to the pick-up instead of the enemy",
     [](Situation& s) {
         // One below the threshold. The pick-up lies 20 to the left and the enemy 30 to the right,
         // so the sign of the turn shows which of them was chosen.
         s.health = autoplay::kLowHealth - 1;
         s.pickUp = {true, {-20, 0}, 15};
     },
     [](const Action& a) {
         EXPECT_FLOAT_EQ(a.turn.x, -autoplay::kMaxTurnPerFrame);
         EXPECT_EQ(a.move, nf::Vec2(0, 1));
     }},
    {"near a car after a long walk gets in",
     [](Situation& s) {
         // Just past the waiting time since the last ride. The next row is near a car too but
         // leaves secondsSinceCar alone, and there the bot must not get in.
         s.car = {true, {0, 0}, 3};
         s.nearCar = true;
         s.secondsSinceCar = autoplay::kCarEvery + 1;
     },
     [](const Action& a) { clicks(a, Control::EnterCar); }},
    {"near a car soon after a ride walks on", [](Situation& s) { s.nearCar = true; },
     [](const Action& a) { clicks(a, Control::None); }},
    {"in a car it drives at the enemy, steering towards it", [](Situation& s) { s.inCar = true; },
     [](const Action& a) {
         // The starting enemy is 30 to the right, hence steerRight and not steerLeft.
         EXPECT_TRUE(a.gas);
         EXPECT_TRUE(a.steerRight);
         EXPECT_FALSE(a.steerLeft);
     }},
    {"the edge of the map ahead of a car brakes and gets out",
     [](Situation& s) { s.inCar = s.edgeAhead = true; },
     [](const Action& a) {
         clicks(a, Control::ExitCar);
         EXPECT_TRUE(a.brake);
     }},
    {"the edge of the map ahead on foot backs off and turns",
     [](Situation& s) { s.edgeAhead = true; },
     [](const Action& a) {
         EXPECT_EQ(a.move, nf::Vec2(0, -1));
         EXPECT_GT(a.turn.x, 0);
     }},
    {"a fall below the map is left through the pause menu", [](Situation& s) { s.fellOff = true; },
     [](const Action& a) { clicks(a, Control::Pause); }},
    {"a stalled car is left", [](Situation& s) { s.inCar = s.carStalled = true; },
     [](const Action& a) { clicks(a, Control::ExitCar); }},
    {"the death menu's offer is taken first",
     [](Situation& s) {
         // A first death alone answers DeathRestart, as the next row shows, so this row proves
         // that the offer is looked at before the count of deaths.
         s.dead = s.tripleCoinsOffered = true;
         s.deaths = 1;
     },
     [](const Action& a) { clicks(a, Control::TripleCoinsYes); }},
    {"the first death plays again",
     [](Situation& s) {
         s.dead = true;
         s.deaths = 1;
     },
     [](const Action& a) { clicks(a, Control::DeathRestart); }},
    {"the second death goes back to the lobby",
     [](Situation& s) {
         s.dead = true;
         s.deaths = 2;
     },
     [](const Action& a) { clicks(a, Control::DeathLobby); }},
    {"an advert is waited out, then closed", [](Situation& s) { s.advertShown = true; },
     [](const Action& a) { clicks(a, Control::None); }},
    {"a finished advert is closed", [](Situation& s) { s.advertShown = s.advertDone = true; },
     [](const Action& a) { clicks(a, Control::AdvertClose); }},
    {"a game without progress is left through the pause menu",
     [](Situation& s) { s.secondsNoProgress = autoplay::kStuckSeconds + 1; },
     [](const Action& a) { clicks(a, Control::Pause); }},
    {"the pause menu leads to the lobby", [](Situation& s) { s.paused = true; },
     [](const Action& a) { clicks(a, Control::PauseLobby); }},
    {"the lobby with coins for an upgrade opens the upgrade tab",
     [](Situation& s) {
         // From here the lobby rows follow one round: upgrade, wheel, free coins, shop, next game.
         // Each marks the earlier steps as done to reach its own.
         s.place = Place::Lobby;
         s.canAffordUpgrade = true;
     },
     [](const Action& a) { clicks(a, Control::UpgradeTab); }},
    {"the upgrade tab shown buys the upgrade",
     [](Situation& s) {
         // With the panel already open the answer moves on from the tab to the button, so a
         // purchase takes two decisions.
         s.place = Place::Lobby;
         s.canAffordUpgrade = s.upgradePanelShown = true;
     },
     [](const Action& a) { clicks(a, Control::UpgradeButton); }},
    {"after the upgrade the wheel is spun",
     [](Situation& s) {
         s.place = Place::Lobby;
         s.upgraded = s.wheelPanelShown = true;
     },
     [](const Action& a) { clicks(a, Control::SpinButton); }},
    {"a spinning wheel is waited for",
     [](Situation& s) {
         // The spin already counts as made, yet the bot clicks nothing until the wheel stops.
         s.place = Place::Lobby;
         s.upgraded = s.spun = s.wheelSpinning = true;
     },
     [](const Action& a) { clicks(a, Control::None); }},
    {"then the free coins are watched",
     [](Situation& s) {
         s.place = Place::Lobby;
         s.upgraded = s.spun = s.freeCoinsPanelShown = true;
     },
     [](const Action& a) { clicks(a, Control::FreeCoinsWatch); }},
    {"then the shop, once a game has made a save record",
     [](Situation& s) {
         s.place = Place::Lobby;
         s.upgraded = s.spun = s.watchedFreeCoins = s.haveSaveRecord = true;
     },
     [](const Action& a) { clicks(a, Control::LobbyShop); }},
    {"without a save record, or after the shop, the next game",
     [](Situation& s) {
         // Differs from the row above only in having no save record, which sends the bot past the
         // shop and straight to play.
         s.place = Place::Lobby;
         s.upgraded = s.spun = s.watchedFreeCoins = true;
     },
     [](const Action& a) { clicks(a, Control::LobbyPlay); }},
    {"the shop with money enough selects the gun it can buy",
     [](Situation& s) {
         s.place = Place::Shop;
         s.shopGunToBuy = 1;
     },
     [](const Action& a) {
         // ShopGun is one control for several guns, so the index has to be checked along with the
         // click.
         clicks(a, Control::ShopGun);
         EXPECT_EQ(a.index, 1);
     }},
    {"the selected gun it can buy is bought",
     [](Situation& s) {
         // Buying needs the selected gun to be the one it can buy, here both 5. In the row above
         // they differ, and the gun is selected first.
         s.place = Place::Shop;
         s.shopGunToBuy = s.shopSelected = 5;
     },
     [](const Action& a) { clicks(a, Control::ShopBuy); }},
    {"the shop without money enough goes back to the menu after a look",
     [](Situation& s) {
         s.place = Place::Shop;
         s.shopSelected = 1;
     },
     [](const Action& a) { clicks(a, Control::ShopMenu); }},
};

// Every row starts from a fresh situation, so nothing carries over. The trace names the row in a
// failure, and the rows after a failed check still run.
TEST(AutoplayDecision, EachSituationGetsItsAnswer) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        Situation s = inWorld();
        row.given(s);
        row.expect(autoplay::decide(s));
    }
}

} // namespace
