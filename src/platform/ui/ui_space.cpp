/*
 * Computes where UI rectangles fall on the screen by chaining one affine map per level.
 * canvasSpace() starts the chain with the canvas scale and childSpace() adds one object's layout.
 * uiSpaceOf() runs the chain for a single object by climbing to its topmost canvas and coming back
 * down. Nothing is cached, so a result holds only until a transform, a layout or the screen size
 * changes.
 */
#include "platform/ui/ui_space.h"

#include "platform/input/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <vector>

namespace nf {
namespace {
// Below this determinant (squared screen pixels per unit) nothing can be seen or touched.
constexpr float kCollapsedDeterminant = 1e-8f;

// The area in square pixels that one square unit covers, negative when the map mirrors. glm
// indexes by column first; the third column is the translation and has no part in it.
float linearDeterminant(const glm::mat3& m) {
    return m[0][0] * m[1][1] - m[1][0] * m[0][1];
}
} // namespace

bool UiRect::contains(Vec2 point) const {
    const Vec2 high = max();
    return point.x >= min.x && point.y >= min.y && point.x <= high.x && point.y <= high.y;
}

Vec2 UiSpace::screenPoint(Vec2 local) const {
    const Vec3 p = toScreen * Vec3(local, 1);
    return {p.x, p.y};
}

std::optional<Vec2> UiSpace::localPoint(Vec2 screen) const {
    // A collapsed map has no usable inverse, so this test must come first.
    if (collapsed())
        return std::nullopt;
    const Vec3 p = glm::inverse(toScreen) * Vec3(screen, 1);
    return Vec2(p.x, p.y);
}

bool UiSpace::collapsed() const {
    // A scale of 0.001 on both axes gives 1e-6 and still counts as shown; 0.00005 gives 2.5e-9 and
    // is collapsed. The absolute value keeps mirrored spaces.
    return std::abs(linearDeterminant(toScreen)) < kCollapsedDeterminant;
}

std::array<Vec2, 4> UiSpace::screenCorners() const {
    const Vec2 lo = rect.min;
    const Vec2 hi = rect.max();
    // Goes round the rectangle, unlike the renderer's quads, which need triangle strip order.
    return {screenPoint(lo), screenPoint({hi.x, lo.y}), screenPoint(hi), screenPoint({lo.x, hi.y})};
}

// The upright box around all four corners, so a rotated rectangle gets a larger one: a 100 pixel
// square turned by 45 degrees measures about 141 each way.
UiRect UiSpace::screenBounds() const {
    const auto corners = screenCorners();
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo, hi - lo};
}

Vec2 UiSpace::pixelsPerUnit() const {
    // The columns are the images of the unit axes, so their lengths give the scale whatever the
    // rotation.
    return {glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))};
}

UiSpace canvasSpace(const Canvas& canvas, Vec2 screenPixels) {
    const float scale = canvas.scaleFactor(screenPixels);
    UiSpace space;
    space.toScreen = glm::mat3(Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(0, 0, 1));
    // A scale of 2 on a 1920 by 1080 screen gives 960 by 540 units. The origin here is the
    // screen's bottom-left corner.
    space.rect = {Vec2(0), screenPixels / scale};
    return space;
}

UiSpace childSpace(const UiSpace& parent, const GameObject& child) {
    Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f}, sizeDelta{0};
    if (const auto* rt = child.getComponent<RectTransform>()) {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        pivot = rt->pivot;
        sizeDelta = rt->sizeDelta;
    }
    const Transform& t = child.transform();
    // In a parent rectangle from (-100, -50) of size (200, 100), a child with both anchors and
    // pivot at (1, 1) and a size delta of (40, 20) has an empty anchor box at (100, 50). A local
    // position of (-10, -10) then leaves it 10 units in from the top right corner.
    const Vec2 boxMin = parent.rect.min + anchorMin * parent.rect.size;
    const Vec2 boxSize = (anchorMax - anchorMin) * parent.rect.size;
    const Vec2 size = boxSize + sizeDelta;
    const Vec2 pivotPoint = boxMin + boxSize * pivot + Vec2(t.localPosition());

    // The rotation seen on the screen plane: where the turned and scaled x and y axes point.
    const Vec3 axisX = t.localRotation() * (kRight * t.localScale().x);
    const Vec3 axisY = t.localRotation() * (kUp * t.localScale().y);
    // Dropping z flattens the turned axes onto the screen, so a quarter turn about y leaves no
    // width and collapses the space.
    const glm::mat3 local(Vec3(axisX.x, axisX.y, 0), Vec3(axisY.x, axisY.y, 0),
                          Vec3(pivotPoint, 1));

    UiSpace space;
    // Order matters: a point goes from child units to parent units first, then to the screen.
    space.toScreen = parent.toScreen * local;
    space.rect = {-pivot * size, size};
    return space;
}

std::optional<UiSpace> uiSpaceOf(const GameObject& object) {
    // The chain from the object up to the highest canvas above it.
    std::vector<const GameObject*> chain;
    size_t rootIndex = 0;
    const Canvas* root = nullptr;
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        chain.push_back(&at->gameObject());
        if (const auto* canvas = at->gameObject().getComponent<Canvas>()) {
            // Overwritten on the way up, so the topmost canvas wins and nested ones are laid out
            // as ordinary children.
            root = canvas;
            rootIndex = chain.size() - 1;
        }
    }
    if (!root)
        return std::nullopt;
    UiSpace space = canvasSpace(*root, Screen::size());
    // The chain starts at the object, so it is read backwards from just below the root. For the
    // canvas object itself rootIndex is 0 and the loop does not run.
    for (size_t i = rootIndex; i-- > 0;)
        space = childSpace(space, *chain[i]);
    return space;
}

bool shownOnScreen(const GameObject& object) {
    if (!object.activeInHierarchy())
        return false;
    const auto space = uiSpaceOf(object);
    return space && !space->collapsed();
}

bool shownOnScreen(const GameObject* object) {
    return object && shownOnScreen(*object);
}

} // namespace nf
