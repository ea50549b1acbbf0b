/*
 * Reads upgrade levels from the preferences and ownership from the save record, and repairs what
 * is absent or out of range while reading, without writing the repair back.
 */
#include "lobby/gun_table.h"

#include "platform/storage/preferences.h"

#include <algorithm>

namespace lobby {

std::string upgradeLevelKey(int gun) {
    // Keys count from 1, so gun 0 is stored under "1".
    return std::to_string(gun + 1);
}

int upgradeLevel(int gun) {
    return std::clamp(nf::preferences().getInt(upgradeLevelKey(gun)), kMinUpgradeLevel,
                      kMaxUpgradeLevel);
}

int upgradePrice(int gun, int level) {
    // Gun 2 at level 3 costs 5200 x 3 = 15600. An index outside the table throws.
    return kUpgradeBasePrice.at(static_cast<size_t>(gun)) * level;
}

void initialiseUpgradeLevels() {
    if (nf::preferences().hasKey(upgradeLevelKey(0)))
        return;
    for (int gun = 0; gun < kGunCount; ++gun)
        nf::preferences().setInt(upgradeLevelKey(gun), 1);
}

std::vector<std::int32_t> ownedGuns(const PlayerDATA& record) {
    std::vector<std::int32_t> owned(kGunCount, 0);
    if (!record.gunsIHave) {
        owned[0] = 1;
        return owned;
    }
    // Stops at the shorter of the two lists; flags beyond a short record stay 0.
    for (size_t gun = 0; gun < owned.size() && gun < record.gunsIHave->size(); ++gun)
        owned[gun] = (*record.gunsIHave)[gun];
    return owned;
}

} // namespace lobby
