/*
 * Gives the light an independent random intensity on each frame, so it jumps rather than fades. An
 * object without a light is left alone.
 */
#include "world/OscillateLightBrightness.h"

#include "platform/core/random.h"
#include "platform/reflect/registry.h"
#include "platform/render/light.h"

void OscillateLightBrightness::start() {
    lightComponent = getComponent<nf::Light>();
}

void OscillateLightBrightness::update() {
    if (nf::Light* light = lightComponent.get())
        light->intensity = nf::random().range(lower, upper);
}

NF_COMPONENT(OscillateLightBrightness) {
    t.field("lower", &OscillateLightBrightness::lower);
    t.field("upper", &OscillateLightBrightness::upper);
}
