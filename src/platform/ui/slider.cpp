/*
 * Turns a pointer's place into a value and shows that value through anchors. Pointer events go
 * through setFromPointer to setValue, which stores the clamped value, places the visuals and then
 * notifies. The start value takes the quiet path through setValueWithoutNotify.
 */
#include "platform/ui/slider.h"

#include "platform/reflect/registry.h"
#include "platform/ui/pointer_event.h"

#include <cmath>

namespace nf {

float Slider::clampValue(float v) const {
    // The clamp needs minValue <= maxValue.
    v = glm::clamp(v, minValue, maxValue);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float newValue) {
    const float old = value;
    setValueWithoutNotify(newValue);
    // Compared after clamping and rounding, so dragging on past an end, or within one whole step,
    // runs no event. Listeners run last and find the new value and visuals in place; one that sets
    // the same value again does not recurse.
    if (value != old)
        onValueChanged.invoke(value);
}

void Slider::setValueWithoutNotify(float newValue) {
    value = clampValue(newValue);
    placeVisuals();
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of a division by zero.
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::awake() {
    // Brings a value from the scene file into range and places the visuals before any input,
    // without running onValueChanged.
    setValueWithoutNotify(value);
}

void Slider::onPointerDown(const PointerEvent& event) {
    setFromPointer(event.position);
}

void Slider::onDrag(const PointerEvent& event) {
    setFromPointer(event.position);
}

void Slider::setFromPointer(Vec2 screenPoint) {
    if (!interactable)
        return;
    const auto* rt = getComponent<RectTransform>();
    const auto space = rt ? rt->space() : std::nullopt;
    const auto local = space ? space->localPoint(screenPoint) : std::nullopt;
    // No canvas, no local point or no width means no fraction can be computed, so the value stays.
    if (!local || space->rect.size.x <= 0)
        return;
    const float t = glm::clamp((local->x - space->rect.min.x) / space->rect.size.x, 0.0f, 1.0f);
    // On a range of 0 to 10, a press at 0.37 of the width gives 3.7; with wholeNumbers it becomes
    // 4 and the handle moves to 0.4.
    setValue(glm::mix(minValue, maxValue, t));
}

void Slider::placeVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // The x anchors alone are written, so the vertical layout stays as the scene set it.
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get())
        handle->anchorMin.x = handle->anchorMax.x = t;
}

NF_COMPONENT(Slider) {
    t.field("minValue", &Slider::minValue);
    t.field("maxValue", &Slider::maxValue);
    t.field("wholeNumbers", &Slider::wholeNumbers);
    t.field("value", &Slider::value);
    t.field("interactable", &Slider::interactable);
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
    t.field("onValueChanged", &Slider::onValueChanged);
    t.method("setValue", &Slider::setValue);
}

} // namespace nf
