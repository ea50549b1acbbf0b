/*
 * Registers the fields of Text with the reflection registry, with Graphic as the base type; no
 * drawing happens here.
 */
#include "platform/ui/text.h"

#include "platform/reflect/registry.h"

namespace nf {

NF_COMPONENT(Text) {
    t.base<Graphic>();
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("bold", &Text::bold);
    t.field("wrap", &Text::wrap);
}

} // namespace nf
