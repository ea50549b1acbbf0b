/*
 * Builds one line of JSON from the current price list, keeping the guns in the list's order.
 */
#include "autoplay/shop_prices.h"

#include "progress/price_list_view.h"

#include <nlohmann/json.hpp>

namespace autoplay {

std::string pricesLine() {
    const PriceListView prices = PriceListView::now();
    // Made as objects from the start, so an empty list prints as {} and not as null.
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::object();
    nlohmann::ordered_json guns = nlohmann::ordered_json::object();
    for (const PriceListView::Gun& gun : prices.guns) {
        upgrades[gun.name] = gun.upgrades;
        // A gun without a purchase price is left out here but keeps its upgrade prices above.
        if (gun.purchase > 0)
            guns[gun.name] = gun.purchase;
    }
    const nlohmann::ordered_json json{{"upgrades", upgrades},
                                      {"skins", prices.skins},
                                      {"guns", guns},
                                      {"firstMoney", prices.firstMoney}};
    return "prices: " + json.dump();
}

} // namespace autoplay
