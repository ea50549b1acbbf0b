/*
 * Fills the three labels from the stored figures when the panel starts. Nothing here refreshes
 * them later, so a level raised through isUpLevel shows only once start runs again.
 */
#include "lobby/infoPannelController.h"

#include "platform/reflect/registry.h"
#include "progress/kill_totals.h"

#include <string>

bool infoPannelController::isUpLevel() {
    // Asking also stores the new level, so a second call without new kills returns false.
    const progress::LevelChange change = progress::raiseLevel();
    return change.after > change.before;
}

void infoPannelController::start() {
    progress::initialiseKillTotals();
    if (level)
        level->setText("LEVEL: " + std::to_string(progress::storedLevel()));
    if (total)
        total->setText("TOTAL KILLS: " + std::to_string(progress::allKills()));
    if (top)
        top->setText("TOP KILLS: " + std::to_string(progress::topKills()));
}

NF_COMPONENT(infoPannelController) {
    t.field("level", &infoPannelController::level);
    t.field("total", &infoPannelController::total);
    t.field("top", &infoPannelController::top);
}
