/*
 * Shows three stored figures once at start, after filling them in for a new player, and can raise
 * the stored level on request. Labels are not refreshed later by this code.
 */
#include "lobby/infoPannelController.h"

#include "platform/reflect/registry.h"
#include "platform/storage/preferences.h"
#include "player/Controllers.h"

#include <string>

// Returns true only when it raised the level: stored 2 and reached 4 stores 4, and a second call
// with the same kills returns false. A stored level is never lowered.
bool infoPannelController::isUpLevel() {
    nf::Preferences& store = nf::preferences();
    const int reached = Controllers::levelForKills(store.getInt("allKills"));
    if (store.getInt("level") >= reached)
        return false;
    store.setInt("level", reached);
    return true;
}

void infoPannelController::start() {
    nf::Preferences& store = nf::preferences();
    if (!store.hasKey("topKills")) {
        store.setInt("topKills", 0);
        store.setInt("allKills", 0);
        store.setInt("level", 1);
    }
    if (level)
        level->setText("LEVEL: " + std::to_string(store.getInt("level")));
    if (total)
        total->setText("TOTAL KILLS: " + std::to_string(store.getInt("allKills")));
    if (top)
        top->setText("TOP KILLS: " + std::to_string(store.getInt("topKills")));
}

NF_COMPONENT(infoPannelController) {
    t.field("level", &infoPannelController::level);
    t.field("total", &infoPannelController::total);
    t.field("top", &infoPannelController::top);
}
