#pragma once
// A display of the coin balance that the ad component refreshes after paying a reward (the
// lobby's coin display is one). The ad component finds the scene's first by this type, so the
// ads folder needs to know nothing of the screens that show coins.
class CoinBalanceDisplay {
public:
    virtual ~CoinBalanceDisplay() = default;
    // Shows the stored balance again.
    virtual void updateTxt() = 0;
};
