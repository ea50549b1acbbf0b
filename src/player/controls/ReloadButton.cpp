#include "player/controls/ReloadButton.h"

#include "platform/reflect/registry.h"

// The call into the gun base belongs here once the guns exist.
void ReloadButton::onPointerDown(const nf::PointerEvent&) {}

NF_COMPONENT(ReloadButton) {}
