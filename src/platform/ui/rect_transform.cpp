/*
 * Answers where a UI rectangle lies and moves it. Screen queries ask uiSpaceOf for the object's
 * current space on each call, so nothing here is cached and a change of anchors or transform shows
 * at once. Without a canvas they fall back to zero values or false. Moves go through the
 * Transform's local position.
 */
#include "platform/ui/rect_transform.h"

#include "platform/reflect/registry.h"

namespace nf {

Vec2 RectTransform::anchoredPosition() const {
    return Vec2(transform().localPosition());
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    const Vec3 old = transform().localPosition();
    // Keeps z, since an anchored position has x and y alone.
    transform().setLocalPosition({position, old.z});
}

UiRect RectTransform::localRect() const {
    if (const auto s = space())
        return s->rect;
    // Without a canvas the anchors have no parent size to act on, so sizeDelta alone is the size:
    // pivot (0.5, 0.5) and size (100, 100) give a minimum of (-50, -50).
    return {-pivot * sizeDelta, sizeDelta};
}

std::optional<UiSpace> RectTransform::space() const {
    return uiSpaceOf(gameObject());
}

UiRect RectTransform::rect() const {
    const auto s = space();
    return s ? s->screenBounds() : UiRect{};
}

Vec2 RectTransform::center() const {
    const auto s = space();
    return s ? s->screenPoint(s->rect.center()) : Vec2(0);
}

float RectTransform::width() const {
    const auto s = space();
    return s ? s->pixelsPerUnit().x * s->rect.size.x : 0;
}

float RectTransform::height() const {
    const auto s = space();
    return s ? s->pixelsPerUnit().y * s->rect.size.y : 0;
}

void RectTransform::setCenter(Vec2 screenPoint) {
    const Transform* parent = transform().parent();
    const auto own = space();
    const auto parentSpace = parent ? uiSpaceOf(parent->gameObject()) : std::nullopt;
    // A collapsed parent has no usable inverse for the mapping below.
    if (!own || !parentSpace || parentSpace->collapsed())
        return;
    // The anchored position lives in the parent's units: map the screen move into them.
    const Vec2 screenMove = screenPoint - own->screenPoint(own->rect.center());
    // A move is a difference of two points, so the translation is dropped. Under a parent scaled
    // by 2, a move of 10 px becomes 5 units.
    const glm::mat2 parentLinear(parentSpace->toScreen);
    setAnchoredPosition(anchoredPosition() + glm::inverse(parentLinear) * screenMove);
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    const auto s = space();
    const auto local = s ? s->localPoint(screenPoint) : std::nullopt;
    // Tested in local units, so a turned rectangle is hit by its true shape, not by the bounds
    // that rect() gives.
    return local && s->rect.contains(*local);
}

NF_COMPONENT(RectTransform) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("sizeDelta", &RectTransform::sizeDelta);
}

} // namespace nf
