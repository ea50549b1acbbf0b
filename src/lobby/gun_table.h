#pragma once
// The seven guns of the shop, by gun index (0 to 6): purchase prices in gun-shop money, upgrade
// base prices in coins, and the stored upgrade levels with their price rule.
#include "persistence/player_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lobby {

inline constexpr int kGunCount = 7;
// The highest upgrade level; nothing is sold at it.
inline constexpr int kMaxUpgradeLevel = 10;
// [Units: coins] the price of the next upgrade is this times the current level.
inline constexpr std::array<int, kGunCount> kUpgradeBasePrice = {4500, 5500, 5200, 5650,
                                                                 5450, 4800, 7000};

// The preferences key of gun `gun`'s upgrade level: "1" to "7".
std::string upgradeLevelKey(int gun);
// The lowest upgrade level, which every gun has from the first start.
inline constexpr int kMinUpgradeLevel = 1;
// The stored level of `gun`, taken into 1 to 10: a damaged or missing key (a negative or huge
// level) would otherwise form a price of zero or below, and an upgrade would pay the player.
int upgradeLevel(int gun);
// [Units: coins] base price times `level` (1 to 10, as upgradeLevel reads it).
int upgradePrice(int gun, int level);
// Sets every level to 1 when key "1" is absent (a first start).
void initialiseUpgradeLevels();

// The owned flags of a save record, one per gun index: a record without an array owns gun 0 and
// no other, and a short array owns none of the guns past its end.
std::vector<std::int32_t> ownedGuns(const PlayerDATA& record);

} // namespace lobby
