#pragma once
// The movement stick: a finger held on it pushes the knob away from the centre, and every frame
// tick while it is held the player controller moves the body from the stick's value (and a
// footstep sound plays, faster for a bigger push); while it is released the controller holds the
// body in place.
//
// Geometry comes from its own UI rectangle (the base) and the knob's rectangle, in screen pixels.
#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <cstdint>

namespace nf {
class AudioSource;
class RectTransform;
} // namespace nf
class PlayerBody;

class Joystick : public nf::Component {
public:
    // Footsteps never play slower than this. [Units: pitch factor]
    static constexpr float kMinFootstepPitch = 0.6f;

    // Fields in declared order.
    nf::Ref<nf::RectTransform> Background; // the stick's base: its own rectangle, found at start
    bool Pressed = false;                  // a finger holds the stick
    std::int32_t PointerId = 0;            // pointer identifier of the press
    // (editor) the knob; the first child's rectangle when not set.
    nf::Ref<nf::RectTransform> Handle;
    float HandleRange = 1;         // [Limit: >= 0] knob travel, a fraction of the base's half-width
    nf::Vec2 InputVector{0};       // raw value, length at most 1; (0, 0) while released
    nf::Ref<PlayerBody> thePlayer; // the player controller, found by type at start
    nf::Ref<nf::AudioSource> walk; // (editor) footstep sound, looped while held

    // The shaped value: (0, 0) in the dead zone, then growing four times as fast as the raw
    // value up to length 1. Each component in [-1, 1].
    nf::Vec2 AxisNormalized() const;

    void start() override;
    void update() override;
    void onPointerDown(const nf::PointerEvent& event) override;
    void onPointerUp(const nf::PointerEvent& event) override;
};
