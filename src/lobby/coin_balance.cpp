/*
 * Reads and writes the coin balance under one preferences key, with no cached copy here.
 */
#include "lobby/coin_balance.h"

#include "lobby/lobbyConrollewr.h"
#include "platform/core/saturating.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"

namespace lobby {

int coinBalance() {
    return nf::preferences().getInt(kCoinsKey);
}

void setCoinBalance(int coins) {
    nf::preferences().setInt(kCoinsKey, coins);
}

void addCoins(int coins) {
    // A sum beyond the integer range stops at the limit and doesn't wrap round to a negative
    // balance.
    setCoinBalance(nf::addSaturated(coinBalance(), coins));
}

void refreshCoinDisplay() {
    // Adding coins doesn't redraw them, so callers refresh afterwards.
    if (lobbyConrollewr* display = nf::findFirst<lobbyConrollewr>())
        display->updateTxt();
}

} // namespace lobby
