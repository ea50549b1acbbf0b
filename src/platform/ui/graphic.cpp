/*
 * Registers the fields graphics share; tint is left out, being set at run time.
 */
#include "platform/ui/graphic.h"

#include "platform/reflect/registry.h"

namespace nf {

// Derived destructors call this one, so it needs a body although it is pure virtual.
Graphic::~Graphic() = default;

NF_COMPONENT(Graphic) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace nf
