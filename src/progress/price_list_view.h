#pragma once
// What a player can see of the prices: each gun's upgrades and purchase, the skins, and the
// gun-shop money a first save holds. Copies of values: reading them changes nothing.
#include <string>
#include <vector>

struct PriceListView {
    struct Gun {
        std::string name;          // the shop's name ("Glock-17")
        std::vector<int> upgrades; // [Units: coins] to levels 2 to 10, in order
        int purchase = 0;          // [Units: gun-shop money] 0: owned from the first save
    };
    std::vector<Gun> guns;  // by gun index
    std::vector<int> skins; // [Units: coins] materials 1 to 8
    int firstMoney = 0;     // [Units: gun-shop money]

    static PriceListView now();
};
