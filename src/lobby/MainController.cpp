/*
 * Handles the menu's buttons by switching panels and requesting scenes. The start puts the global
 * sound and time settings and the three panels into a known state, then starts the music. Only the
 * way into the shop is conditional: it depends on a save record and ends in either a scene load or
 * a notice.
 */
#include "lobby/MainController.h"

#include "lobby/lobby_ui.h"
#include "persistence/save_system.h"
#include "platform/app/background.h"
#include "platform/audio/audio_settings.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"

using lobby::setShown;

void MainController::start() {
    nf::AudioSettings::setMasterVolume(1);
    nf::Time::setTimeScale(1);
    setShown(loadingPanel, false);
    setShown(multyplayerComingSoonPanel, false);
    setShown(startNewGameBeforeEnterShopPanel, false);
    if (backGroundAudio) {
        // Looping is set before playback begins, so the music repeats from its first run.
        backGroundAudio->loop = true;
        backGroundAudio->play();
    }
}

void MainController::playGame() {
    // The panel goes up before the load is requested, so it covers the wait.
    setShown(loadingPanel, true);
    nf::loadScene(kGameScene);
}

void MainController::enterShop() {
    // Only the presence of a record matters here; its contents are not used. It is looked up on
    // each click, so nothing cached at the start can be out of date.
    if (saveSystem::loadPlayer()) {
        setShown(loadingPanel, true);
        nf::loadScene(kShopScene);
        return;
    }
    nf::logDebug("canot join store");
    setShown(startNewGameBeforeEnterShopPanel, true);
}

void MainController::exitStartNewGameBeforeEnterShopPanel() {
    setShown(startNewGameBeforeEnterShopPanel, false);
}

void MainController::ShowComingSoonMassage() {
    setShown(multyplayerComingSoonPanel, true);
}

void MainController::exitComingSoonMassage() {
    setShown(multyplayerComingSoonPanel, false);
}

void MainController::exitGame() {
    // The app leaves the foreground before the quit is requested; keep this order.
    nf::sendAppToBackground();
    nf::quitApplication();
}

NF_COMPONENT(MainController) {
    t.field("backGroundAudio", &MainController::backGroundAudio);
    t.field("loadingPanel", &MainController::loadingPanel);
    t.field("multyplayerComingSoonPanel", &MainController::multyplayerComingSoonPanel);
    t.field("startNewGameBeforeEnterShopPanel", &MainController::startNewGameBeforeEnterShopPanel);
    t.method("playGame", &MainController::playGame);
    t.method("enterShop", &MainController::enterShop);
    t.method("exitGame", &MainController::exitGame);
    t.method("ShowComingSoonMassage", &MainController::ShowComingSoonMassage);
    t.method("exitComingSoonMassage", &MainController::exitComingSoonMassage);
    t.method("exitStartNewGameBeforeEnterShopPanel",
             &MainController::exitStartNewGameBeforeEnterShopPanel);
}
