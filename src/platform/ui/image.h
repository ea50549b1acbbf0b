#pragma once
// A filled shape inside its object's rectangle: a plain, rounded or round patch of colour, with
// an optional fill (health bars, timers, a radial wheel) and an optional texture.
// The game ships no image files: shapes and colours are drawn by the UI shader.
#include "platform/ui/graphic.h"

#include <memory>

namespace nf {

class RenderTexture;

enum class ImageShape {
    Rectangle,
    RoundedRectangle, // corners of cornerRadius
    Circle,           // the ellipse inscribed in the rectangle
};

enum class FillMethod {
    None,       // the whole shape
    Horizontal, // fillOrigin 0: from the left edge, 1: from the right edge
    Vertical,   // fillOrigin 0: from the bottom edge, 1: from the top edge
    Radial,     // a sweep about the centre; fillOrigin 0 bottom, 1 right, 2 top, 3 left
};

class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 16; // [Units: reference px] [Limit: >= 0] for RoundedRectangle
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;      // [0, 1] the part of the shape shown by the fill
    int fillOrigin = 0;        // [0, 3] see FillMethod
    bool fillClockwise = true; // for Radial
    // A camera's picture (the minimap), multiplied by the colour; by asset name in scene files.
    std::shared_ptr<RenderTexture> texture;

    // fillAmount clamped to [0, 1].
    void setFillAmount(float amount);
};

} // namespace nf
