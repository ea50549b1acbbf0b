/*
 * Flips the flag on the press alone; releasing the button changes nothing.
 */
#include "player/controls/crouchButton.h"

#include "platform/reflect/registry.h"

void crouchButton::onPointerDown(const nf::PointerEvent&) {
    isCrouch = !isCrouch;
}

NF_COMPONENT(crouchButton) {
    t.field("isCrouch", &crouchButton::isCrouch);
}
