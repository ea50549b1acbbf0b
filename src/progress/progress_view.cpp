/*
 * Reads the balance and upgrade prices from the store at each call.
 */
#include "progress/progress_view.h"

#include "progress/coin_balance.h"
#include "progress/upgrade_levels.h"

ProgressView ProgressView::now() {
    return {progress::coinBalance()};
}

std::optional<int> ProgressView::nextUpgradePrice(int gun) {
    // Already clamped, so a gun without a stored level is priced from level 1.
    const int level = progress::upgradeLevel(gun);
    if (level >= progress::kMaxUpgradeLevel)
        return std::nullopt;
    return progress::upgradePrice(gun, level);
}
