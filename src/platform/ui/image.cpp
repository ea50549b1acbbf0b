/*
 * Clamps a fill amount set from code and registers the fields of Image with the reflection
 * registry, with Graphic as the base type.
 */
#include "platform/ui/image.h"

#include "platform/reflect/registry.h"
#include "platform/render/render_texture.h"

namespace nf {

void Image::setFillAmount(float amount) {
    // 1.3 becomes 1 and -0.2 becomes 0.
    fillAmount = glm::clamp(amount, 0.0f, 1.0f);
}

NF_COMPONENT(Image) {
    t.base<Graphic>();
    t.field("shape", &Image::shape);
    t.field("cornerRadius", &Image::cornerRadius);
    t.field("fillMethod", &Image::fillMethod);
    t.field("fillAmount", &Image::fillAmount);
    t.field("fillOrigin", &Image::fillOrigin);
    t.field("fillClockwise", &Image::fillClockwise);
    t.field("texture", &Image::texture);
}

} // namespace nf
