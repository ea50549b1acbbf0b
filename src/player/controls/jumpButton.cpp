/*
 * Finds the player body once at start and passes each press to it; without a body a press does
 * nothing.
 */
#include "player/controls/jumpButton.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "player/body/PlayerBody.h"

void jumpButton::start() {
    player = nf::findFirst<PlayerBody>();
}

void jumpButton::onPointerDown(const nf::PointerEvent&) {
    if (player)
        player->jumpPlayer();
}

NF_COMPONENT(jumpButton) {}
