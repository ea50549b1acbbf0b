#pragma once
// What one game did to the player and paid them, by source: the damage taken from each kind of
// enemy (or the player's own rocket), the kills and the coins they paid by kind, the coin
// pick-ups, the source of the blow that ended the game, and the seconds of game time played.
// Sources are keys: an enemy kind's plural ("soldiers", as the enemies' kind rows name them),
// kRocket, kPickUps, or kOther for damage that names no source (a scripted call).
#include <map>
#include <string>
#include <string_view>

struct GameLedger {
    static constexpr std::string_view kRocket = "rocket";
    static constexpr std::string_view kPickUps = "pickUps";
    static constexpr std::string_view kOther = "other";

    std::map<std::string, float, std::less<>> damage; // [Units: health points] by source
    std::map<std::string, int, std::less<>> kills;    // by enemy kind
    std::map<std::string, long, std::less<>> coins;   // [Units: coins] paid, by source
    std::string lastBlow;                             // the source of the fatal damage; "" alive
    float seconds = 0;                                // [Units: s] of game time alive

    void hurt(std::string_view source, float amount);
    void paid(std::string_view source, int amount);
    // A kill of `kind` that paid `amount` coins.
    void killed(std::string_view kind, int amount);

    template <class Map> static auto of(const Map& map, std::string_view key) {
        const auto found = map.find(key);
        return found == map.end() ? typename Map::mapped_type{} : found->second;
    }
};
