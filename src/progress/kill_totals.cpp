/*
 * Keeps the kill figures and the level in the preferences store. recordKill does not touch the
 * level, so raiseLevel has to run after it for a kill to count.
 */
#include "progress/kill_totals.h"

#include "platform/core/saturating.h"
#include "platform/storage/preferences.h"
#include "progress/stored_keys.h"

#include <algorithm>

namespace progress {

int allKills() {
    return nf::preferences().getInt(kAllKillsKey);
}

int topKills() {
    return nf::preferences().getInt(kTopKillsKey);
}

int storedLevel() {
    return nf::preferences().getInt(kLevelKey);
}

void recordKill(int killsThisGame) {
    nf::Preferences& prefs = nf::preferences();
    if (topKills() < killsThisGame)
        prefs.setInt(kTopKillsKey, killsThisGame);
    prefs.setInt(kAllKillsKey, nf::addSaturated(allKills(), 1));
}

void initialiseKillTotals() {
    nf::Preferences& prefs = nf::preferences();
    // This one key stands for all three, which are written together below.
    if (prefs.hasKey(kTopKillsKey))
        return;
    prefs.setInt(kTopKillsKey, 0);
    prefs.setInt(kAllKillsKey, 0);
    prefs.setInt(kLevelKey, kFirstLevel);
}

int levelForKills(int allKills) {
    // Only a damaged store holds a negative total; near -1334 the divisor would be 0.
    const int kills = std::max(allKills, 0);
    // For 100 kills, 1.5 is cut to 1, so the divisor is 21 and the level 100 / 21 + 1 = 5.
    const int divisor = static_cast<int>(static_cast<float>(kills) * 0.015f) + 20;
    return kills / divisor + 1;
}

LevelChange raiseLevel() {
    const int reached = levelForKills(allKills());
    const int stored = storedLevel();
    // The formula can dip, with 199 kills giving 10 and 201 giving 9, so a lower result is not
    // stored.
    if (reached <= stored)
        return {stored, stored};
    nf::preferences().setInt(kLevelKey, reached);
    return {stored, reached};
}

} // namespace progress
