#pragma once
// What a player can see of the progress kept between games: the coin balance and what the next
// upgrade of a gun costs. Reading it changes nothing.
#include <optional>

struct ProgressView {
    int coins = 0; // [Units: coins] the balance

    static ProgressView now();
    // [Units: coins] the price of the next upgrade level of gun `gun` [Limit: a gun index];
    // none at the highest level.
    static std::optional<int> nextUpgradePrice(int gun);
};
