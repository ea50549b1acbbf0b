#pragma once
// The triple-coins offer of the death menu: each time it becomes visible it shows the coins of
// this game and three times that ("500 ---> 1500"); yes asks for the "x3money" advert with those
// coins, and both buttons hide the offer.
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class Controllers;

class ifYouWantX3Money : public nf::Component {
public:
    nf::Ref<nf::Text> moneyTxt;
    nf::Ref<nf::GameObject> pannel;
    nf::Ref<Controllers> player; // found each time the offer is shown

    // "earned ---> 3 x earned", in decimal.
    static std::string offerText(int earned);

    void yesButton();
    void noButton();

    void onEnable() override;

private:
    int earned() const;
};
