/*
 * Carries one prize from the win to its payment. claim() puts the component on a new object in the
 * persistent scene and starts the probe coroutine, which hands its result to payPrize(). That pays
 * or drops the prize and then destroys the object, so each claim has its own amount and its own
 * lifetime.
 */
#include "lobby/WheelPrize.h"

#include "lobby/coin_display.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"
#include "player/Controllers.h"
#include "progress/coin_balance.h"

void WheelPrize::claim(int coins) {
    nf::GameObject& holder = nf::Engine::current().persistentScene().createObject(kObjectName);
    WheelPrize& prize = holder.addComponent<WheelPrize>();
    prize.coins_ = coins;
    // The callback holds a reference to the component, which stays valid because the object is
    // destroyed only by payPrize(), at the callback's end.
    prize.startCoroutine(
        prize.checkInternetConnection([&prize](bool online) { prize.payPrize(online); }));
}

nf::Task WheelPrize::checkInternetConnection(std::function<void(bool)> action) {
    if (nf::settingInt("probe.enabled", 1) == 0) {
        nf::logDebug("connectivity probe is off");
        action(false);
        co_return;
    }
    const auto request =
        nf::WebRequest::get(nf::settingString("probe.address", kDefaultProbeAddress),
                            nf::settingPositiveFloat("probe.timeoutSeconds", kDefaultProbeTimeout));
    co_await request->completion();
    if (!request->error().empty())
        nf::logDebug("connectivity probe: " + request->error());
    // Both ways out of the coroutine call `action` once; without that call the object would stay
    // in the persistent scene.
    action(request->error().empty());
}

void WheelPrize::payPrize(bool isConnected) {
    if (isConnected) {
        progress::addCoins(coins_);
        // A game that started before the answer keeps the balance it read then, and writes it
        // back at its next kill or pick-up: it must hold the prize too.
        if (Controllers* player = nf::findFirst<Controllers>())
            player->totalMoney = nf::addSaturated(player->totalMoney, coins_);
        lobby::refreshCoinDisplay();
    }
    nf::destroy(&gameObject());
}
