/*
 * Latches a press: there is no release handler, so lifting the finger leaves Pressed set.
 */
#include "player/controls/pickupButton.h"

#include "platform/reflect/registry.h"

void pickupButton::start() {
    Pressed = false;
}

void pickupButton::onPointerDown(const nf::PointerEvent&) {
    Pressed = true;
}

NF_COMPONENT(pickupButton) {}
