#pragma once
// The free-coins offer: a panel with a button that asks for the rewarded advert. A finished view
// pays 1000 coins (the advertising component pays and refreshes the coin display).
#include "platform/scene/component.h"

class earnMoneyPannel : public nf::Component {
public:
    nf::Ref<nf::GameObject> pannel;

    void openPanel();
    void closePannel();
    void showRewardAds();

    void start() override;
};
