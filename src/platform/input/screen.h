#pragma once
// The size of the drawing surface the UI lays out on, in pixels. The app sets it when the window
// opens and on every resize (window events reach it through Input); headless runs set the size
// they were asked for. Screen positions everywhere in the UI and in Input are pixels with the
// origin at the bottom-left corner, x right and y up, so an upward drag has a positive y.
#include "platform/core/math.h"

namespace nf {

class Screen {
public:
    static Vec2 size();               // [Units: px] 1920 x 1080 until set
    static void setSize(Vec2 pixels); // [Limit: each side >= 1]; smaller values are raised to 1
    static float width() { return size().x; }
    static float height() { return size().y; }
};

} // namespace nf
