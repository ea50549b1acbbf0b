#pragma once
// The layout of a UI object inside its parent's rectangle (see ui_space.h for the rule): anchors
// and pivot as fractions of a size (0 to 1), the size delta in the parent's reference units.
// The anchored position is the object's Transform local position (x, y), so moving the
// transform moves the rectangle; in a scene file it is the object's "position".
// Screen values (rect, center, width) are in screen pixels, origin bottom-left, y up.
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_passive.h"
#include "platform/ui/ui_space.h"

#include <optional>

namespace nf {

class RectTransform : public Component, public PointerPassive {
public:
    Vec2 anchorMin{0.5f, 0.5f}; // [0, 1] of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f}; // [0, 1] of the parent's rectangle
    Vec2 pivot{0.5f, 0.5f};     // [0, 1] of its own rectangle: where position, turn and scale act
    Vec2 sizeDelta{100, 100};   // [Units: reference px] size beyond the anchor box

    // [Units: reference px] the pivot's offset from its anchor point.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    // Its own rectangle in its own units (origin at the pivot).
    UiRect localRect() const;
    // Where it lies now; none when no canvas is above it.
    std::optional<UiSpace> space() const;

    // Axis-aligned bounds on the screen; empty (zero size at the origin) without a canvas.
    UiRect rect() const;
    // [Units: screen px] the rectangle's centre.
    Vec2 center() const;
    // [Units: screen px] the lengths of its bottom and left edges on the screen (scales included).
    float width() const;
    float height() const;
    // Moves it (through its anchored position) so that its centre lands on `screenPoint`; does
    // nothing while its parent is collapsed or it has no canvas above it.
    void setCenter(Vec2 screenPoint);
    bool containsScreenPoint(Vec2 screenPoint) const;
};

} // namespace nf
