#pragma once
// What the shop asks, printed at the exit of an autoplay run as one line, "prices: " and JSON,
// so that a reader of the run's lines can tell what its coins and money would buy:
//   upgrades    {gun name: [price of level 2, ..., price of level 10]} [Units: coins]
//   skins       [price of material 1, ..., material 8] [Units: coins]
//   guns        {gun name: purchase price} for the guns sold [Units: gun-shop money]
//   firstMoney  [Units: gun-shop money] a first save's
#include <string>

namespace autoplay {

std::string pricesLine();

} // namespace autoplay
