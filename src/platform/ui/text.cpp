#include "platform/ui/text.h"

#include "platform/reflect/registry.h"

namespace nf {

NF_COMPONENT(Text) {
    t.field("text", &Text::text);
    t.field("color", &Text::color);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("bold", &Text::bold);
}

} // namespace nf
