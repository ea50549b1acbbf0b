/*
 * Exposes the scene's surroundings as named fields and hands them out as an `Environment`.
 */
#include "platform/render/render_settings.h"

#include "platform/reflect/registry.h"

namespace nf {

const Environment& RenderSettings::environment() const {
    // The component's own base part, not a copy: later field changes show through it, and it lasts
    // only as long as the component.
    return *this;
}

NF_COMPONENT(RenderSettings) {
    t.field("ambientColor", &Environment::ambientColor);
    t.field("skyTopColor", &Environment::skyTopColor);
    t.field("skyHorizonColor", &Environment::skyHorizonColor);
    t.field("skyGroundColor", &Environment::skyGroundColor);
    t.field("fog", &Environment::fog);
    t.field("fogStart", &Environment::fogStart);
    t.field("fogEnd", &Environment::fogEnd);
}

} // namespace nf
