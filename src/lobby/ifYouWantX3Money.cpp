/*
 * Finds the player each time the offer is enabled, shows the coins of this game and their triple,
 * and hands the untripled figure to the advertising component on yes.
 */
#include "lobby/ifYouWantX3Money.h"

#include "ads/adsMonetization.h"
#include "lobby/lobby_ui.h"
#include "platform/core/saturating.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "player/Controllers.h"

#include <string>

std::string ifYouWantX3Money::offerText(int earned) {
    // The triple is built from two saturating additions, so a very large figure stops at the int
    // limit instead of overflowing.
    return std::to_string(earned) + " ---> " +
           std::to_string(nf::addSaturated(earned, nf::addSaturated(earned, earned)));
}

// Without a player the offer counts 0 coins and reads "0 ---> 0".
int ifYouWantX3Money::earned() const {
    return player ? player->moneyEarnedThisTime : 0;
}

void ifYouWantX3Money::onEnable() {
    player = nf::findFirst<Controllers>();
    if (moneyTxt)
        moneyTxt->setText(offerText(earned()));
}

void ifYouWantX3Money::yesButton() {
    if (adsMonetization* ads = adsMonetization::mon)
        ads->ShowRewardedVideoX3Money(earned());
    lobby::setShown(pannel, false);
}

void ifYouWantX3Money::noButton() {
    lobby::setShown(pannel, false);
}

NF_COMPONENT(ifYouWantX3Money) {
    t.field("moneyTxt", &ifYouWantX3Money::moneyTxt);
    t.field("pannel", &ifYouWantX3Money::pannel);
    t.method("yesButton", &ifYouWantX3Money::yesButton);
    t.method("noButton", &ifYouWantX3Money::noButton);
}
