/*
 * Copies the kill count into the text on each enable, so kills made while it is shown do not
 * appear until it is enabled again.
 */
#include "player/hud/RecordKillings.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "player/Controllers.h"

#include <string>

void RecordKillings::onEnable() {
    auto* player = nf::findFirst<Controllers>();
    if (player && recordKillingsText)
        recordKillingsText->setText(std::to_string(player->higherKills));
}

NF_COMPONENT(RecordKillings) {
    t.field("recordKillingsText", &RecordKillings::recordKillingsText);
}
