/*
 * Sets up the lobby and copies the stored coin balance into a label. The label does not follow the
 * store by itself, so code that changes the coins must call updateTxt.
 */
#include "lobby/lobbyConrollewr.h"

#include "ads/adsMonetization.h"
#include "platform/reflect/registry.h"
#include "platform/render/quality_settings.h"
#include "progress/coin_balance.h"

#include <string>

void lobbyConrollewr::start() {
    nf::QualitySettings::setShadows(nf::ShadowQuality::All);
    // Comes before updateTxt so that a new player's first display includes the starting coins.
    progress::initialiseCoinBalance();
    updateTxt();
}

void lobbyConrollewr::updateTxt() {
    if (coinsText)
        coinsText->setText(std::to_string(progress::coinBalance()));
}

void lobbyConrollewr::playButton() {
    // With no ads object the click does nothing.
    if (adsMonetization* ads = adsMonetization::mon)
        ads->displayAd(true);
}

NF_COMPONENT(lobbyConrollewr) {
    t.field("coinsText", &lobbyConrollewr::coinsText);
    t.method("updateTxt", &lobbyConrollewr::updateTxt);
    t.method("playButton", &lobbyConrollewr::playButton);
}
