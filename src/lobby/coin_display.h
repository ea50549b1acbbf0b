#pragma once
// The lobby's coin display shows the stored coin balance (progress/coin_balance.h); whatever
// changes the balance in the lobby refreshes it.
namespace lobby {

// Refreshes the scene's lobby coin display, if it has one.
void refreshCoinDisplay();

} // namespace lobby
