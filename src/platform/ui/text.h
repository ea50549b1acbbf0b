#pragma once
// A line (or lines) of text drawn inside its object's RectTransform. The UI draw pass renders it
// with DejaVu Sans into a texture it keeps until the text or its style changes, so setting the
// same text every frame costs a string compare.
#include "platform/core/math.h"
#include "platform/scene/component.h"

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

class Text : public Component {
public:
    std::string text;        // "\n" starts a new line
    Color color{1, 1, 1, 1}; // linear RGBA, 0 to 1
    float fontSize = 36;     // [Units: reference pixels] [Limit: > 0] line height
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;

    void setText(std::string value) { text = std::move(value); }
};

} // namespace nf
