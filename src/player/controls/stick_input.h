#pragma once
// What the two on-screen sticks and the look area share: where their pointer is, and how a
// stick turns a finger's place into a value and a knob position. Screen pixels throughout.
#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace nf {
class Component;
class RectTransform;
} // namespace nf

namespace stickInput {

// Raw stick lengths below this are the dead zone, and above kFullPush the value is length 1.
inline constexpr float kDeadZone = 0.01f;
inline constexpr float kFullPush = 0.25f;

// The touch at place `pointerId` of the current touches while there is one, else the mouse.
nf::Vec2 pointerPosition(int pointerId);

// The shaped stick value: (0, 0) below kDeadZone, the raw value x 4 up to kFullPush, length 1
// beyond.
nf::Vec2 shaped(nf::Vec2 inputVector);

// Start of a stick: the knob defaults to the first child's rectangle, the base is the stick's own
// rectangle, with its pivot in its middle.
void prepare(nf::Component& stick, nf::Ref<nf::RectTransform>& background,
             nf::Ref<nf::RectTransform>& handle);

// One frame of a held stick: the raw value (length at most 1) for the pointer's place relative
// to the base's centre and half-width, with the knob moved to that value x half-width x
// `handleRange` from the centre.
nf::Vec2 follow(const nf::RectTransform& background, nf::RectTransform* handle, float handleRange,
                int pointerId);

// Puts the knob back on the base's centre.
void centreKnob(const nf::RectTransform* background, nf::RectTransform* handle);

} // namespace stickInput
