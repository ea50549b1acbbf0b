/*
 * Keeps running totals per source; a kill adds to both the kill count and the coins of its kind.
 */
#include "player/game_ledger.h"

namespace {

template <class Map, class T> void add(Map& map, std::string_view key, T amount) {
    const auto found = map.find(key);
    // A new key starts at the amount itself: 5, then 3 more, gives 8.
    if (found == map.end())
        map.emplace(std::string(key), amount);
    else
        found->second += amount;
}

} // namespace

void GameLedger::hurt(std::string_view source, float amount) {
    add(damage, source, amount);
}

void GameLedger::paid(std::string_view source, int amount) {
    add(coins, source, static_cast<long>(amount));
}

void GameLedger::killed(std::string_view kind, int amount) {
    add(kills, kind, 1);
    paid(kind, amount);
}
