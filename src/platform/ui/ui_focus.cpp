/*
 * Keeps one button focused and picks the next one by screen geometry. targets() walks the shown UI
 * in drawing order and then filters what it found. refresh() and step() both start from such a new
 * list, so no rectangle is carried over from an earlier frame. Between calls the focus is held as
 * an object reference and looked up by pointer in the new list.
 */
#include "platform/ui/ui_focus.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nf {
namespace {

bool hasInteractableButton(const GameObject& object) {
    const Button* button = object.getComponent<Button>();
    return button && button->isActiveAndEnabled() && button->interactable;
}

int indexOf(const std::vector<FocusTarget>& targets, const GameObject* object) {
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].object == object)
            return static_cast<int>(i);
    return -1;
}

UiQuad bar(Vec2 min, Vec2 size) {
    UiQuad q;
    const Vec2 max = min + size;
    q.corners = {{{min, {0, 0}, {0, 0}},
                  {{max.x, min.y}, {1, 0}, {1, 0}},
                  {{min.x, max.y}, {0, 1}, {0, 1}},
                  {max, {1, 1}, {1, 1}}}};
    q.color = UiFocus::kOutlineColor;
    q.sizePixels = size;
    return q;
}

} // namespace

std::vector<FocusTarget> UiFocus::targets(Engine& engine) const {
    std::vector<FocusTarget> shown;
    walkShownUi(engine, [this, &shown](GameObject& object, const UiSpace& space) {
        const bool skip =
            std::any_of(skipped.begin(), skipped.end(),
                        [&object](const Ref<GameObject>& s) { return s.get() == &object; });
        if (!skip && hasInteractableButton(object))
            shown.push_back({&object, space.screenBounds()});
    });
    const EventSystem& events = engine.scene().system<EventSystem>();
    // Compares against the object itself, so a button whose centre gets another receiver, or none,
    // drops out even if its edges still show. The survivors keep their drawing order.
    std::erase_if(shown, [&events](const FocusTarget& t) {
        return events.receiverAt(t.bounds.center()) != t.object;
    });
    return shown;
}

void UiFocus::refresh(Engine& engine) {
    const std::vector<FocusTarget> now = targets(engine);
    // With no focus the lookup is for null, which matches no target and gives -1, so the first
    // target is taken.
    if (indexOf(now, focused_.get()) < 0)
        focused_ = now.empty() ? nullptr : now.front().object;
}

void UiFocus::step(Engine& engine, Vec2 direction) {
    const std::vector<FocusTarget> now = targets(engine);
    std::vector<UiRect> rects;
    for (const FocusTarget& t : now)
        rects.push_back(t.bounds);
    // `rects` runs parallel to `now`, so the index returned is valid in both. If the focused
    // button has left the list, `from` is -1 and the step lands on the first target.
    const int next = nearestInDirection(rects, indexOf(now, focused_.get()), direction);
    focused_ = next < 0 ? nullptr : now[static_cast<size_t>(next)].object;
}

int nearestInDirection(const std::vector<UiRect>& targets, int from, Vec2 direction) {
    if (targets.empty())
        return -1;
    if (from < 0)
        return 0;
    const Vec2 start = targets[static_cast<size_t>(from)].center();
    // The direction turned a quarter turn counter-clockwise. Both dot products are pixel distances
    // only while `direction` has length 1.
    const Vec2 side{-direction.y, direction.x};
    int best = from;
    float bestScore = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < targets.size(); ++i) {
        const Vec2 offset = targets[i].center() - start;
        const float ahead = glm::dot(offset, direction);
        if (ahead < 1)
            continue; // behind, or level with the start (under a pixel)
        // Going right, a button at offset (100, 0) scores 100 and one at (60, 30) scores 60 + 2 *
        // 30 = 120, so the first wins. On equal scores the earlier index stays.
        const float score = ahead + 2 * std::abs(glm::dot(offset, side));
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::array<UiQuad, 4> focusOutline(const UiRect& bounds) {
    const float w = UiFocus::kOutlineWidth;
    const Vec2 lo = bounds.min - Vec2(UiFocus::kOutlineGap + w);
    // A 100 by 40 button gets an outer size of 120 by 60, 10 more on each side. The side bars are
    // then 60 - 12 = 48 tall and fit between the other two without overlap.
    const Vec2 size = bounds.size + Vec2(2 * (UiFocus::kOutlineGap + w));
    return {bar(lo, {size.x, w}), bar({lo.x, lo.y + size.y - w}, {size.x, w}),
            bar({lo.x, lo.y + w}, {w, size.y - 2 * w}),
            bar({lo.x + size.x - w, lo.y + w}, {w, size.y - 2 * w})};
}

} // namespace nf
