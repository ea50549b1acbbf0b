#pragma once
// The lobby's coin display and its play button. At start it turns every shadow back on (the game
// world switches them off), gives a new player 10000 coins and shows the balance as a plain
// decimal integer.
#include "ads/CoinBalanceDisplay.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class lobbyConrollewr : public nf::Component, public CoinBalanceDisplay {
public:
    nf::Ref<nf::Text> coinsText; // the balance, no grouping and no currency sign

    // Shows the coin balance; called after every coin change in the lobby.
    void updateTxt() override;
    // Starts the game after an interstitial, or at once when none is ready.
    void playButton();

    void start() override;
};
