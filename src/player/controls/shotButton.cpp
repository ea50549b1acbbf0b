/*
 * Mirrors the finger in a flag, set on press and cleared on release, for others to poll.
 */
#include "player/controls/shotButton.h"

#include "platform/reflect/registry.h"

void shotButton::start() {
    Pressed = false;
}

void shotButton::onPointerDown(const nf::PointerEvent&) {
    Pressed = true;
}

void shotButton::onPointerUp(const nf::PointerEvent&) {
    Pressed = false;
}

NF_COMPONENT(shotButton) {}
