#pragma once
// The fire stick: a stick like the movement stick, read by the gun controller (its shaped value
// and whether it is held). It has no player and no sound. With the rocket launcher (the gun
// table's, which is fired without this stick) as the gun in use in the save record it hides
// itself (scale 0) from the start of the game.
#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <cstdint>

namespace nf {
class RectTransform;
} // namespace nf

class ShotingJoyStick : public nf::Component {
public:
    // Fields in declared order.
    nf::Ref<nf::RectTransform> Background; // the stick's base: its own rectangle, found at start
    bool Pressed = false;                  // a finger holds the stick
    std::int32_t PointerId = 0;            // pointer identifier of the press
    // (editor) the knob; the first child's rectangle when not set.
    nf::Ref<nf::RectTransform> Handle;
    float HandleRange = 1;   // [Limit: >= 0] knob travel, a fraction of the base's half-width
    nf::Vec2 InputVector{0}; // raw value, length at most 1; (0, 0) while released

    // The shaped value: (0, 0) in the dead zone, then growing four times as fast as the raw
    // value up to length 1. Each component in [-1, 1].
    nf::Vec2 AxisNormalized() const;

    void start() override;
    void update() override;
    void onPointerDown(const nf::PointerEvent& event) override;
    void onPointerUp(const nf::PointerEvent& event) override;
};
