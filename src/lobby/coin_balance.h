#pragma once
// The coin balance: the integer under "coins" in the preferences store (absent reads as 0),
// earned in games, from adverts and the wheel, spent on upgrades and skins.
namespace lobby {

inline constexpr const char* kCoinsKey = "coins";

int coinBalance();
void setCoinBalance(int coins);
// Adds `coins` without overflowing the int range.
void addCoins(int coins);
// Refreshes the scene's lobby coin display, if it has one.
void refreshCoinDisplay();

} // namespace lobby
