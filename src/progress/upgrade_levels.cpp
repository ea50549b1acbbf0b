/*
 * Stores each gun's upgrade level under its table key and sells the next level for coins.
 */
#include "progress/upgrade_levels.h"

#include "platform/storage/preferences.h"
#include "progress/coin_balance.h"
#include "progress/gun_table.h"

#include <algorithm>

namespace progress {

std::string upgradeLevelKey(int gun) {
    return gunDef(gun).levelKey;
}

// Prices and purchases use this clamped level, so an absent key, read as 0, counts as the lowest
// level.
int upgradeLevel(int gun) {
    return std::clamp(storedUpgradeLevel(gun), kMinUpgradeLevel, kMaxUpgradeLevel);
}

int storedUpgradeLevel(int gun) {
    // An index without a gun has no level stored, as an absent key.
    return isGunIndex(gun) ? nf::preferences().getInt(upgradeLevelKey(gun)) : 0;
}

int upgradePrice(int gun, int level) {
    return gunDef(gun).upgradeBasePrice * level;
}

void initialiseUpgradeLevels() {
    // Gun 0's key stands for all guns.
    if (nf::preferences().hasKey(upgradeLevelKey(0)))
        return;
    for (int gun = 0; gun < gunCount(); ++gun)
        nf::preferences().setInt(upgradeLevelKey(gun), kMinUpgradeLevel);
}

bool buyUpgrade(int gun) {
    if (!isGunIndex(gun))
        return false;
    const int level = upgradeLevel(gun);
    // The level test comes first because spendCoins takes the coins as it answers; at the top
    // level nothing may be charged.
    if (level >= kMaxUpgradeLevel || !spendCoins(upgradePrice(gun, level)))
        return false;
    nf::preferences().setInt(upgradeLevelKey(gun), level + 1);
    return true;
}

} // namespace progress
