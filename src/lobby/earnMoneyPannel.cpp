/*
 * Shows or hides one optional panel object, which starts hidden, and passes a request for a
 * rewarded advert to the advertising component; with no such component the request does nothing,
 * and it leaves the panel as it was.
 */
#include "lobby/earnMoneyPannel.h"

#include "ads/adsMonetization.h"
#include "lobby/lobby_ui.h"
#include "platform/reflect/registry.h"

void earnMoneyPannel::start() {
    closePannel();
}

void earnMoneyPannel::openPanel() {
    lobby::setShown(pannel, true);
}

void earnMoneyPannel::closePannel() {
    lobby::setShown(pannel, false);
}

void earnMoneyPannel::showRewardAds() {
    if (adsMonetization* ads = adsMonetization::mon)
        ads->ShowRewardedVideo();
}

NF_COMPONENT(earnMoneyPannel) {
    t.field("pannel", &earnMoneyPannel::pannel);
    t.method("openPanel", &earnMoneyPannel::openPanel);
    t.method("closePannel", &earnMoneyPannel::closePannel);
    t.method("showRewardAds", &earnMoneyPannel::showRewardAds);
}
