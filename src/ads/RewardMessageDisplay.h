#pragma once
// The message that tells the player what the triple-coins ad paid. The ad component shows it on
// the scene's first visible one, found by this type.
class RewardMessageDisplay {
public:
    virtual ~RewardMessageDisplay() = default;
    // Shows "you earn <coins> coins!".
    virtual void showReward(int coins) = 0;
};
