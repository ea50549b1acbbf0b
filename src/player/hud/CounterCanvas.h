#pragma once
// The HUD counters of this game: coins earned and enemies killed, each shown as a decimal
// number. The texts are the counters' only store, so the player controller reads the kill count
// back from the kills text.
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class CounterCanvas : public nf::Component {
public:
    nf::Ref<nf::Text> coinsCounter; // coins earned in this game
    nf::Ref<nf::Text> skullCounter; // kills in this game

    // Both counters show "0".
    void start() override;

    // Adds `num` coins to the coins text.
    void upCoinsCounter(int num);
    // Adds one kill to the kills text.
    void upSkullCounter();
    // The kills text as a number: this game's kills (0 without a kills text).
    int returnNumOfKills() const;
};
