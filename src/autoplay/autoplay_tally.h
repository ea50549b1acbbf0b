#pragma once
// What the bot did over a run, printed at exit as one line: "autoplay: " and JSON with the keys
//   games          game-world loads (a restart is a new game)
//   deaths         times the death menu came up
//   kills          {"soldiers", "guards", "spiders", "wolves"}: enemies that began dying in view
//                  of the bot's game, by kind (keyed as kEnemyKinds name them)
//   coinsEarned    rises of the coin balance (kills, pick-ups, adverts, the wheel, a first start)
//   coinsSpent     falls of the coin balance (upgrades, skins)
//   purchases      upgrades and guns bought
//   rides          times the bot got into a car
//   gunsOwned      guns owned, as last seen in the game world or the shop
//   scenesVisited  {"lobby", "world", "shop"}: loads of each scene
//   secondsPerScene {"lobby", "world", "shop"}: [Units: s of frame time] spent in each
//   coinsBySource  {"games", "firstStart", "freeCoins", "wheel"}: coinsEarned by where it came
//                  from: rises in a game (kills, pick-ups, triple coins), the first start's
//                  balance, the free-coins advert and the bonus wheel
//   spent          {"upgrades", "skins"}: coinsSpent by what bought; "guns": [Units: gun-shop
//                  money] spent on guns
//   money          [Units: gun-shop money] as first and last seen in the shop, and its rises:
//                  {"start", "last", "earned"}; null figures before any was seen
#include "autoplay/autoplay_decision.h"
#include "enemies/enemy_kinds.h"

#include <array>
#include <string>

namespace autoplay {

// Where a rise of the coin balance came from, and what a fall bought.
enum class CoinsIn { Game, FirstStart, FreeCoins, Wheel };
enum class CoinsOut { Upgrade, Skin };

struct Tally {
    int games = 0;
    int deaths = 0;
    PerEnemyKind<int> kills{};
    long coinsEarned = 0;
    long coinsSpent = 0;
    int purchases = 0;
    int rides = 0;
    int gunsOwned = 0;
    std::array<int, 3> visits{};     // lobby, world, shop
    std::array<double, 3> seconds{}; // lobby, world, shop
    std::array<long, 4> coinsIn{};   // by CoinsIn
    std::array<long, 2> coinsOut{};  // by CoinsOut
    long moneyOnGuns = 0;
    int moneyStart = -1; // -1: none seen yet
    int moneyLast = -1;
    long moneyEarned = 0;

    // A new scene: counts a visit (and a game for the world).
    void entered(Place place);
    // `seconds` of frame time in `place`.
    void stayed(Place place, double seconds);
    // The coin balance moved from `before` to `after`: a rise from `in`, a fall for `out`.
    void coinsMoved(int before, int after, CoinsIn in, CoinsOut out);
    // The gun-shop money seen now; a fall went on guns.
    void moneySeen(int money);

    // "autoplay: {...}" without a line break.
    std::string line() const;
};

} // namespace autoplay
