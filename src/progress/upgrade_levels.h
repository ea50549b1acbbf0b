#pragma once
// The guns' upgrade levels: one integer per gun under its row's level key ("1" to "7"), 1 to 10,
// bought with coins; the next upgrade costs the gun's upgrade base price times its level.
#include <string>

namespace progress {

// The lowest upgrade level, which every gun has from the first start.
inline constexpr int kMinUpgradeLevel = 1;
// The highest upgrade level; nothing is sold at it.
inline constexpr int kMaxUpgradeLevel = 10;

// The preferences key of gun `gun`'s upgrade level [Limit: a gun index].
std::string upgradeLevelKey(int gun);
// The stored level of `gun` as prices and labels use it, taken into 1 to 10: a damaged or missing
// key (a negative or huge level) would otherwise form a price of zero or below, and an upgrade
// would pay the player.
int upgradeLevel(int gun);
// The stored level of `gun` as the gun reads it when a game starts: 0 when absent (or for an
// index without a gun), otherwise as stored (its numbers take it into 0 to 10, gun_table.h).
int storedUpgradeLevel(int gun);
// [Units: coins] gun `gun`'s upgrade base price times `level` (1 to 10, as upgradeLevel reads it).
int upgradePrice(int gun, int level);
// Sets every level to 1 when the first gun's key is absent (a first start).
void initialiseUpgradeLevels();
// Buys the next level of `gun` with coins: the coins first, then the level. False, and nothing
// written, for an index without a gun, at the highest level or with too few coins.
bool buyUpgrade(int gun);

} // namespace progress
