#pragma once
// A finger on the screen as game code reads it from Input::touches().
#include "platform/core/math.h"

namespace nf {

// Pointer identifiers of the UI's pointer events: touches (real or virtual) use their place in
// Input::touches(), 0 and up; the left mouse button is -1.
inline constexpr int kMousePointerId = -1;

enum class TouchPhase {
    Began,      // went down this frame
    Moved,      // moved this frame
    Stationary, // held without moving this frame
    Ended,      // lifted (this frame, or earlier for a place kept for a finger still down above)
};

struct Touch {
    // Its place in Input::touches() and the pointer id of its UI events, 0 and up. A finger
    // keeps its place while it is down; see Input::touches().
    int fingerId = 0;
    Vec2 position{0};      // [Units: px] origin bottom-left, y up
    Vec2 deltaPosition{0}; // [Units: px] movement this frame
    TouchPhase phase = TouchPhase::Began;
    bool isVirtual = false; // pressed by the desktop bindings, not by a finger
};

} // namespace nf
