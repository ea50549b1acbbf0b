#pragma once
// What a UI element hears about a pointer (a finger, the mouse, or a virtual pointer of the
// desktop bindings): see EventSystem for who receives which event.
#include "platform/core/math.h"
#include "platform/input/touch.h" // kMousePointerId

namespace nf {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};      // [Units: screen px] origin bottom-left, y up
    Vec2 delta{0};         // [Units: screen px] movement since the previous event of this pointer
    Vec2 pressPosition{0}; // [Units: screen px] where the pointer went down
};

} // namespace nf
