/*
 * Two button handlers switch one panel on and off, each with a click sound. The start hides that
 * panel and resets the global volume and time scale, so the lobby begins audible, running and with
 * the store closed.
 */
#include "lobby/CoinsStore.h"

#include "lobby/lobby_ui.h"
#include "platform/audio/audio_settings.h"
#include "platform/reflect/registry.h"
#include "platform/time/time.h"

void CoinsStore::start() {
    nf::AudioSettings::setMasterVolume(1);
    nf::Time::setTimeScale(1);
    lobby::setShown(coinsFreePanel, false);
}

void CoinsStore::enterFreeStoreButton() {
    lobby::playSound(clickAudio);
    lobby::setShown(coinsFreePanel, true);
}

void CoinsStore::exitFreeStoreButton() {
    lobby::playSound(clickAudio);
    lobby::setShown(coinsFreePanel, false);
}

NF_COMPONENT(CoinsStore) {
    t.field("coinsFreePanel", &CoinsStore::coinsFreePanel);
    t.field("clickAudio", &CoinsStore::clickAudio);
    t.method("enterFreeStoreButton", &CoinsStore::enterFreeStoreButton);
    t.method("exitFreeStoreButton", &CoinsStore::exitFreeStoreButton);
}
