/*
 * Buys an upgrade for the gun that the stand shows at the moment of the click, then brings the
 * coin display and the gun list up to date. Both are left alone when the purchase is refused.
 */
#include "lobby/shopController.h"

#include "ads/adsMonetization.h"
#include "lobby/ChangeGun.h"
#include "lobby/SwitchGun.h"
#include "lobby/coin_display.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "progress/upgrade_levels.h"

void shopController::awake() {
    transform().setLocalScale(nf::Vec3(1));
    sw = nf::findFirst<SwitchGun>();
    changeGun = nf::findFirst<ChangeGun>();
}

void shopController::buy() {
    if (adsMonetization* ads = adsMonetization::mon)
        ads->randomAd();
    // Without a stand the purchase is for gun 0.
    const int gun = changeGun ? changeGun->numOfGun : 0;
    if (!progress::buyUpgrade(gun))
        return;
    lobby::refreshCoinDisplay();
    if (sw)
        sw->updateTxt();
}

NF_COMPONENT(shopController) {
    t.method("buy", &shopController::buy);
}
