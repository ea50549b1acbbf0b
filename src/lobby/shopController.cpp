/*
 * Sells one upgrade level per click for the gun that the display stand has selected. The stand and
 * the gun list are looked up once in awake(); without a stand gun 0 is upgraded, and without a
 * list only its text refresh is skipped.
 */
#include "lobby/shopController.h"

#include "ads/adsMonetization.h"
#include "lobby/ChangeGun.h"
#include "lobby/SwitchGun.h"
#include "lobby/coin_balance.h"
#include "lobby/gun_table.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"

void shopController::awake() {
    transform().setLocalScale(nf::Vec3(1));
    sw = nf::findFirst<SwitchGun>();
    changeGun = nf::findFirst<ChangeGun>();
}

void shopController::buy() {
    if (adsMonetization* ads = adsMonetization::mon)
        ads->randomAd();
    const int gun = changeGun ? changeGun->numOfGun : 0;
    if (gun < 0 || gun >= lobby::kGunCount)
        return;
    const int level = lobby::upgradeLevel(gun);
    // The last sale is from level 9 to 10.
    if (level > lobby::kMaxUpgradeLevel - 1)
        return;
    // The price follows the current level: gun 0 at level 3 costs 13500.
    const int cost = lobby::upgradePrice(gun, level);
    const int balance = lobby::coinBalance();
    if (balance < cost)
        return;
    lobby::setCoinBalance(balance - cost);
    lobby::refreshCoinDisplay();
    nf::preferences().setInt(lobby::upgradeLevelKey(gun), level + 1);
    if (sw)
        sw->updateTxt();
}

NF_COMPONENT(shopController) {
    t.method("buy", &shopController::buy);
}
