#include "player/ReloadButton.h"

#include "platform/reflect/registry.h"

// No gun class exists in the game yet, so there is no magazine to refill: the press is heard
// and changes nothing until the guns arrive.
void ReloadButton::onPointerDown(const nf::PointerEvent&) {}

NF_COMPONENT(ReloadButton) {}
