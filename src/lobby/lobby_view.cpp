/*
 * Copies what the lobby and shop components hold into plain values, looking up the first component
 * of each type at every call. A missing component leaves the defaults in place.
 */
#include "lobby/lobby_view.h"

#include "lobby/ChangeGun.h"
#include "lobby/MainController.h"
#include "lobby/SpinWheel.h"
#include "lobby/UseGun.h"
#include "persistence/save_system.h"
#include "platform/scene/scene.h"

Screen screenOf(const nf::Scene& scene) {
    switch (scene.buildIndex()) {
    case UseGun::kLobbyScene:
        return Screen::Lobby;
    case UseGun::kGameScene:
        return Screen::GameWorld;
    case MainController::kShopScene:
        return Screen::Shop;
    default:
        return Screen::Other;
    }
}

LobbyView LobbyView::of(const nf::Scene& scene) {
    const SpinWheel* wheel = scene.findFirst<SpinWheel>();
    const ChangeGun* stand = scene.findFirst<ChangeGun>();
    return {wheel && wheel->IsSpin, stand ? stand->numOfGun : 0};
}

bool LobbyView::saveRecordExists() {
    return saveSystem::inspectPlayer().record.has_value();
}

ShopView ShopView::of(const nf::Scene& scene) {
    ShopView view;
    // Without a gun array the view stays closed, with empty lists and money 0, even when the shop
    // component exists.
    if (const UseGun* shop = scene.findFirst<UseGun>(); shop && shop->gunsIHave) {
        view.open = true;
        // Exactly 1 counts as owned: flags 1, 0, 2 give true, false, false.
        for (const std::int32_t flag : *shop->gunsIHave)
            view.owned.push_back(flag == 1);
        view.prices = shop->elementArr;
        view.money = shop->money;
    }
    // Read even when the shop is closed. Empty means no stand, which LobbyView cannot tell from
    // gun 0.
    if (const ChangeGun* stand = scene.findFirst<ChangeGun>())
        view.gunOnStand = stand->numOfGun;
    return view;
}
