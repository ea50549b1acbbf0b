/*
 * Keeps the coin balance as one integer in the preferences store, read afresh by each function, so
 * no copy can go stale.
 */
#include "progress/coin_balance.h"

#include "platform/core/saturating.h"
#include "platform/storage/preferences.h"
#include "progress/stored_keys.h"

namespace progress {

int coinBalance() {
    return nf::preferences().getInt(kCoinsKey);
}

void setCoinBalance(int coins) {
    nf::preferences().setInt(kCoinsKey, coins);
}

void addCoins(int coins) {
    setCoinBalance(nf::addSaturated(coinBalance(), coins));
}

bool spendCoins(int price) {
    // Read once, so the check and the subtraction use the same figure; a price equal to the
    // balance passes and leaves 0.
    const int balance = coinBalance();
    if (balance < price)
        return false;
    setCoinBalance(balance - price);
    return true;
}

void initialiseCoinBalance() {
    if (!nf::preferences().hasKey(kCoinsKey))
        setCoinBalance(kFirstStartCoins);
}

} // namespace progress
