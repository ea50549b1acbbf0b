/*
 * Computes the scale between reference units and screen pixels, and keeps the canvas in its
 * scene's CanvasList just while it is enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/reflect/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_list.h"

#include <cmath>

namespace nf {

float Canvas::scaleFactor(Vec2 screenPixels) const {
    // A reference side below 1 counts as 1, so the ratios never divide by zero.
    const Vec2 reference = glm::max(referenceResolution, Vec2(1));
    const float logWidth = std::log2(screenPixels.x / reference.x);
    const float logHeight = std::log2(screenPixels.y / reference.y);
    const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms gives a geometric mean: a 3840x1080 screen on a 1920x1080 reference has
    // logs 1 and 0, so match 0.5 yields 2^0.5, about 1.41.
    return std::exp2(glm::mix(logWidth, logHeight, match));
}

void Canvas::onEnable() {
    gameObject().scene().system<CanvasList>().add(*this);
}

void Canvas::onDisable() {
    gameObject().scene().system<CanvasList>().remove(*this);
}

NF_COMPONENT(Canvas) {
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("sortOrder", &Canvas::sortOrder);
}

} // namespace nf
