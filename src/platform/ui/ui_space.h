#pragma once
// Where a UI object lies on the screen. Every object under a canvas has a rectangle in its own
// units, with the origin at its pivot, and an affine map from those units to screen pixels
// (origin bottom-left, y up). The map holds the canvas scale and each level's anchored
// position, rotation and scale, so a zero scale anywhere above collapses it.
//
// Layout of a child inside its parent's rectangle (reference units):
//   anchor box  = parent rect at anchorMin .. anchorMax (fractions of its size)
//   size        = anchor box size + sizeDelta
//   pivot point = anchor box min + anchor box size * pivot + anchored position
// The anchored position is the object's Transform local position (x, y); its rotation and
// scale turn and scale the rectangle about the pivot point. An object without a RectTransform
// is stretched over its parent (anchors 0 to 1, no size delta, pivot in the middle).
#include "platform/core/math.h"

#include <array>
#include <glm/mat3x3.hpp>
#include <optional>

namespace nf {

class Canvas;
class GameObject;

struct UiRect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    // Edges included.
    bool contains(Vec2 point) const;
};

struct UiSpace {
    glm::mat3 toScreen{1}; // own units to screen pixels (affine, column vectors)
    UiRect rect;           // own rectangle in own units, origin at the pivot

    Vec2 screenPoint(Vec2 local) const;
    // The point in own units, or none when the space is collapsed.
    std::optional<Vec2> localPoint(Vec2 screen) const;
    // A zero scale (or one too small to see) somewhere from the canvas down.
    bool collapsed() const;
    // The rectangle's corners on the screen: bottom-left, bottom-right, top-right, top-left
    // before any rotation.
    std::array<Vec2, 4> screenCorners() const;
    UiRect screenBounds() const;
    // Screen pixels per own unit along each axis.
    Vec2 pixelsPerUnit() const;
};

// The space of a root canvas: a rectangle of the screen's size in reference units.
UiSpace canvasSpace(const Canvas& canvas, Vec2 screenPixels);
// The space of `child` inside its parent's space.
UiSpace childSpace(const UiSpace& parent, const GameObject& child);
// The space of an object under a root canvas (the canvas object included), for the current
// Screen size; none when no canvas is above it.
std::optional<UiSpace> uiSpaceOf(const GameObject& object);
// Active in the hierarchy, under a canvas, and not collapsed by a zero scale.
bool shownOnScreen(const GameObject& object);
// The same for an object that may be missing: none is not shown.
bool shownOnScreen(const GameObject* object);

} // namespace nf
