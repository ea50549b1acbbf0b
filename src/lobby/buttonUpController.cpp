/*
 * Switches the lobby between tabs by resetting the row and then showing what belongs to the chosen
 * one. Each tab handler starts with initButtons, which paints the tabs normal and hides four
 * objects, and then turns on its own. The information panel is outside that reset, so each handler
 * sets it itself.
 */
#include "lobby/buttonUpController.h"

#include "ads/adsMonetization.h"
#include "lobby/lobby_ui.h"
#include "platform/reflect/registry.h"

namespace {

void paint(const nf::Ref<nf::Image>& tab, nf::Color color) {
    if (tab)
        tab->color = color;
}

void tryRandomAd() {
    // Without an advertising component the tab still opens and no advertisement is tried.
    if (adsMonetization* ads = adsMonetization::mon)
        ads->randomAd();
}

} // namespace

using lobby::setShown;

void buttonUpController::initButtons() {
    // The list holds pointers, so the loop works on the member references themselves and not on
    // copies.
    for (const auto* tab : {&playButton, &upgradeButton, &spinWheelButton, &skinsButton})
        paint(*tab, kNormalColor);
    setShown(upgradePannel, false);
    setShown(guns, false);
    setShown(spinWheelPannel, false);
    setShown(skinsPannel, false);
}

// Shared by the start and the play button, so the advertisement try stays in play and the start
// goes without one.
void buttonUpController::showPlayTab() {
    initButtons();
    // Must follow initButtons, which would paint the tab normal again.
    paint(playButton, kSelectedColor);
    setShown(infoPannel, true);
}

void buttonUpController::start() {
    showPlayTab();
}

void buttonUpController::play() {
    showPlayTab();
    tryRandomAd();
}

void buttonUpController::upgrade() {
    initButtons();
    setShown(upgradePannel, true);
    // The gun list and stand are a separate object from the upgrade panel, so both have to be
    // shown.
    setShown(guns, true);
    paint(upgradeButton, kSelectedColor);
    setShown(infoPannel, false);
    tryRandomAd();
}

void buttonUpController::spin() {
    initButtons();
    setShown(spinWheelPannel, true);
    setShown(infoPannel, false);
    tryRandomAd();
}

void buttonUpController::skins() {
    initButtons();
    setShown(skinsPannel, true);
    paint(skinsButton, kSelectedColor);
    setShown(infoPannel, false);
}

NF_COMPONENT(buttonUpController) {
    t.field("playButton", &buttonUpController::playButton);
    t.field("upgradeButton", &buttonUpController::upgradeButton);
    t.field("spinWheelButton", &buttonUpController::spinWheelButton);
    t.field("skinsButton", &buttonUpController::skinsButton);
    t.field("infoPannel", &buttonUpController::infoPannel);
    t.field("upgradePannel", &buttonUpController::upgradePannel);
    t.field("guns", &buttonUpController::guns);
    t.field("spinWheelPannel", &buttonUpController::spinWheelPannel);
    t.field("skinsPannel", &buttonUpController::skinsPannel);
    t.method("play", &buttonUpController::play);
    t.method("upgrade", &buttonUpController::upgrade);
    t.method("spin", &buttonUpController::spin);
    t.method("skins", &buttonUpController::skins);
}
