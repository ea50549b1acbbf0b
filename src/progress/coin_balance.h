#pragma once
// The coin balance: the integer under "coins" (absent reads as 0), earned in games, from adverts
// and the wheel, spent on upgrades and skins. Gun-shop money is the save record's, and apart.
namespace progress {

// [Units: coins] what the lobby's first start gives a player without a balance.
inline constexpr int kFirstStartCoins = 10000;

int coinBalance();
void setCoinBalance(int coins);
// Adds `coins` to the stored balance without leaving the int range.
void addCoins(int coins);
// Takes `price` [Limit: >= 0] off the balance when it holds at least that much; false, and
// nothing written, when it does not.
bool spendCoins(int price);
// A store without a balance (a first start) gets kFirstStartCoins.
void initialiseCoinBalance();

} // namespace progress
