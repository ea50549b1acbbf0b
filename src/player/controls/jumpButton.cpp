/*
 * Passes each press straight to the controller looked up at start; when none was found, the press
 * does nothing.
 */
#include "player/controls/jumpButton.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "player/Controllers.h"

void jumpButton::start() {
    player = nf::findFirst<Controllers>();
}

void jumpButton::onPointerDown(const nf::PointerEvent&) {
    if (player)
        player->jumpPlayer();
}

NF_COMPONENT(jumpButton) {}
