/*
 * Adds up what the bot reports during a run and turns the totals into one JSON line. The reporting
 * methods only add to plain counters, so the order of calls matters for moneySeen alone, which
 * compares each figure with the one before. line() changes nothing and may be called at any point
 * of a run.
 */
#include "autoplay/autoplay_tally.h"

#include <nlohmann/json.hpp>

namespace autoplay {
namespace {

// The tally's slot of a scene; -1 for none.
int slotOf(Place place) {
    // The numbers must agree with the order in which byScene names its entries, since visits and
    // seconds are indexed by them.
    switch (place) {
    case Place::Lobby:
        return 0;
    case Place::GameWorld:
        return 1;
    case Place::Shop:
        return 2;
    case Place::Elsewhere:
        break;
    }
    return -1;
}

nlohmann::ordered_json byKind(const PerEnemyKind<int>& values) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const EnemyKindRow& row : kEnemyKinds)
        json[std::string(row.plural)] = values[kindIndex(row.kind)];
    return json;
}

template <class Array> nlohmann::ordered_json byScene(const Array& values) {
    return {{"lobby", values[0]}, {"world", values[1]}, {"shop", values[2]}};
}

// A money figure, null before any was seen.
nlohmann::ordered_json seen(int money) {
    // A default-constructed json value prints as null.
    return money < 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(money);
}

} // namespace

void Tally::entered(Place place) {
    if (const int slot = slotOf(place); slot >= 0)
        ++visits[static_cast<size_t>(slot)];
    if (place == Place::GameWorld)
        ++games;
}

void Tally::stayed(Place place, double s) {
    if (const int slot = slotOf(place); slot >= 0)
        seconds[static_cast<size_t>(slot)] += s;
}

void Tally::coinsMoved(int before, int after, CoinsIn in, CoinsOut out) {
    const long change = static_cast<long>(after) - before;
    if (change > 0) {
        coinsEarned += change;
        coinsIn[static_cast<size_t>(in)] += change;
    } else {
        // The change is zero or negative here, so subtracting it adds: from 500 to 380 coinsSpent
        // grows by 120, and an unchanged balance adds nothing.
        coinsSpent -= change;
        coinsOut[static_cast<size_t>(out)] -= change;
    }
}

void Tally::moneySeen(int money) {
    // The first figure only sets the start. Seen 1000, 700, 900: start 1000, 300 on guns, 200
    // earned, last 900.
    if (moneyStart < 0)
        moneyStart = money;
    else if (money > moneyLast)
        moneyEarned += static_cast<long>(money) - moneyLast;
    else
        moneyOnGuns += static_cast<long>(moneyLast) - money;
    moneyLast = money;
}

std::string Tally::line() const {
    std::array<double, 3> rounded{};
    // Rounds to tenths, as the cast cuts off the fraction: 12.34 becomes 123.9, then 123, then
    // 12.3.
    for (size_t i = 0; i < seconds.size(); ++i)
        rounded[i] = static_cast<double>(static_cast<long>(seconds[i] * 10 + 0.5)) / 10;
    // The indices into coinsIn and coinsOut follow the enumerators' order, so reordering CoinsIn
    // or CoinsOut would put figures under wrong keys.
    const nlohmann::ordered_json json{
        {"games", games},
        {"deaths", deaths},
        {"kills", byKind(kills)},
        {"coinsEarned", coinsEarned},
        {"coinsSpent", coinsSpent},
        {"purchases", purchases},
        {"rides", rides},
        {"gunsOwned", gunsOwned},
        {"scenesVisited", byScene(visits)},
        {"secondsPerScene", byScene(rounded)},
        {"coinsBySource",
         {{"games", coinsIn[0]},
          {"firstStart", coinsIn[1]},
          {"freeCoins", coinsIn[2]},
          {"wheel", coinsIn[3]}}},
        {"spent", {{"upgrades", coinsOut[0]}, {"skins", coinsOut[1]}, {"guns", moneyOnGuns}}},
        {"money",
         {{"start", seen(moneyStart)}, {"last", seen(moneyLast)}, {"earned", moneyEarned}}},
    };
    return "autoplay: " + json.dump();
}

} // namespace autoplay
