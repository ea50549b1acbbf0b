#pragma once
// A line (or lines) of text drawn inside its object's RectTransform. The UI draw pass renders it
// with DejaVu Sans into a texture it keeps until the text or its style changes, so setting the
// same text every frame costs a string compare. Labels let pointers through by default
// (raycastTarget false), so text over a control never blocks it.
#include "platform/ui/graphic.h"

#include <string>
#include <utility>

namespace nf {

// Where the text sits inside its rectangle.
enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;    // UTF-8; "\n" starts a new line
    float fontSize = 36; // [Units: reference px] [Limit: > 0] the font size (about a line's height)
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    bool wrap = true; // break lines at spaces to fit the rectangle's width

    void setText(std::string value) { text = std::move(value); }
};

} // namespace nf
