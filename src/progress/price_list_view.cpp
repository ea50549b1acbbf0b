/*
 * Copies the gun table, upgrade prices and skin prices into one view.
 */
#include "progress/price_list_view.h"

#include "progress/game_start_record.h"
#include "progress/gun_table.h"
#include "progress/skins.h"
#include "progress/upgrade_levels.h"

PriceListView PriceListView::now() {
    PriceListView view;
    for (int gun = 0; gun < progress::gunCount(); ++gun) {
        const progress::GunDef& row = progress::gunDef(gun);
        Gun& shown = view.guns.emplace_back(Gun{row.displayName, {}, row.purchasePrice});
        // The price is asked for at the level being left, so the loop stops before the highest:
        // the Glock-17 gets nine prices, 4500 to 40500.
        for (int level = progress::kMinUpgradeLevel; level < progress::kMaxUpgradeLevel; ++level)
            shown.upgrades.push_back(progress::upgradePrice(gun, level));
    }
    view.skins.assign(progress::kSkinPrices.begin(), progress::kSkinPrices.end());
    view.firstMoney = progress::kFirstPlayMoney;
    return view;
}
