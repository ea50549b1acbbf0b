#pragma once
// A horizontal slider: pressing or dragging on it sets the value from the pointer's place
// between its left and right edges. A change of value runs the calls bound in the scene file
// ("onValueChanged", each given the new value) and the listeners added from code.
// The fill rectangle's right anchor and the handle's anchors follow the value.
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_call.h"

namespace nf {

class Slider : public Component {
public:
    float minValue = 0; // [Limit: <= maxValue]
    float maxValue = 1;
    bool wholeNumbers = false; // values rounded to whole numbers
    // The value at start. Change it with setValue so that listeners hear of it.
    float value = 0;
    bool interactable = true;
    Ref<RectTransform> fillRect;   // stretched from the left edge to the value
    Ref<RectTransform> handleRect; // placed at the value
    UiEvent<float> onValueChanged;

    // Clamps (and rounds) the value; a change runs onValueChanged.
    void setValue(float newValue);
    void setValueWithoutNotify(float newValue);
    // The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;

    void awake() override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    float clampValue(float v) const;
    void setFromPointer(Vec2 screenPoint);
    void placeVisuals();
};

} // namespace nf
