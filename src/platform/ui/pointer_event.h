#pragma once
// What a UI element hears about a pointer (a finger, the mouse, or a virtual pointer of the
// desktop bindings): see EventSystem for who receives which event.
#include "platform/core/math.h"

namespace nf {

// Pointer identifiers: touches (real or virtual) use their place in Input::touches(), 0 and up;
// the left mouse button is -1.
inline constexpr int kMousePointerId = -1;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};      // [Units: screen px] origin bottom-left, y up
    Vec2 delta{0};         // [Units: screen px] movement since the previous event of this pointer
    Vec2 pressPosition{0}; // [Units: screen px] where the pointer went down
};

} // namespace nf
