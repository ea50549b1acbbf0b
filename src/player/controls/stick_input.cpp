/*
 * Does the stick arithmetic without keeping state: callers pass in their rectangles, pointer
 * identifier and raw value. prepare has to run first, since it finds the base that follow measures
 * from. follow's result is what shaped expects, and centreKnob undoes the knob's displacement on
 * release.
 */
#include "player/controls/stick_input.h"

#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

#include <glm/geometric.hpp>

namespace stickInput {

nf::Vec2 pointerPosition(int pointerId) {
    if (pointerId >= 0 && pointerId < nf::Input::touchCount())
        return nf::Input::touches()[static_cast<size_t>(pointerId)].position;
    return nf::Input::mousePosition();
}

nf::Vec2 shaped(nf::Vec2 inputVector) {
    const float length = glm::length(inputVector);
    // Example: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8), while (0.1, 0) is below full push
    // and becomes (0.4, 0).
    if (length > kFullPush)
        return inputVector / length;
    if (length < kDeadZone)
        return nf::Vec2{0};
    return inputVector * (1 / kFullPush);
}

void prepare(nf::Component& stick, nf::Ref<nf::RectTransform>& background,
             nf::Ref<nf::RectTransform>& handle) {
    nf::Transform& own = stick.transform();
    if (!handle && own.childCount() > 0)
        handle = own.child(0)->gameObject().getComponent<nf::RectTransform>();
    background = stick.getComponent<nf::RectTransform>();
    if (background)
        background->pivot = nf::Vec2{0.5f, 0.5f};
}

nf::Vec2 follow(const nf::RectTransform& background, nf::RectTransform* handle, float handleRange,
                int pointerId) {
    const nf::Vec2 centre = background.center();
    const nf::Vec2 offset = pointerPosition(pointerId) - centre;
    const float halfWidth = background.width() / 2;
    const float distance = glm::length(offset);
    nf::Vec2 value{0};
    // With a half-width of 100 px, a finger 50 px to the right gives (0.5, 0) and one 300 px away
    // gives (1, 0). On a base of zero width a finger exactly at the centre matches neither case,
    // so the value stays zero and nothing is divided by zero.
    if (distance > halfWidth)
        value = offset / distance;
    else if (halfWidth > 0)
        value = offset / halfWidth;
    if (handle)
        handle->setCenter(centre + value * halfWidth * handleRange);
    return value;
}

void centreKnob(const nf::RectTransform* background, nf::RectTransform* handle) {
    if (background && handle)
        handle->setCenter(background->center());
}

} // namespace stickInput
