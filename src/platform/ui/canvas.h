#pragma once
// The root of a screen-space UI: its children are laid out in reference units on a rectangle
// the size of the screen, scaled so that the reference resolution fits the screen. Canvases
// draw after the 3D scene, lower sortOrder first; a canvas inside another canvas is laid out as
// a plain rectangle of its parent. The canvas object's own Transform is not used.
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_passive.h"

namespace nf {

class Canvas : public Component, public PointerPassive {
public:
    Vec2 referenceResolution{1920, 1080}; // [Units: reference px] [Limit: > 0] the layout size
    // 0 scales by the width ratio, 1 by the height ratio, between: a geometric blend of the two.
    float matchWidthOrHeight = 0.5f; // [0, 1]
    int sortOrder = 0;               // higher draws on top and takes pointers first

    // Screen pixels per reference unit for a screen of `screenPixels`.
    float scaleFactor(Vec2 screenPixels) const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace nf
