/*
 * Writes the player's recorded kill count into a text each time the component is enabled; the
 * number is as of that moment and does not follow later kills.
 */
#include "player/hud/RecordKillings.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "player/body/PlayerBody.h"

#include <string>

void RecordKillings::onEnable() {
    const auto* player = nf::findFirst<PlayerBody>();
    if (player && recordKillingsText)
        recordKillingsText->setText(std::to_string(player->recordedKills()));
}

NF_COMPONENT(RecordKillings) {
    t.field("recordKillingsText", &RecordKillings::recordKillingsText);
}
