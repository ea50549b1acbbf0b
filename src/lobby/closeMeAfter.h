#pragma once
// Marks the triple-coins reward message; its first child holds the message label. The
// advertising component finds the first visible one, scales it to 1 and writes the reward.
#include "ads/RewardMessageDisplay.h"
#include "platform/scene/component.h"

class closeMeAfter : public nf::Component, public RewardMessageDisplay {
public:
    // "you earn " + coins + " coins!" on the first child's label, and the message scaled to 1.
    void showReward(int coins) override;
    // Hides the message; a hidden message is not found again.
    void close();
};
