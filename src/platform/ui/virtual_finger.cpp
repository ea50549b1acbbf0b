/*
 * Plays a finger for a game controller by keeping one virtual touch and reporting it to both Input
 * and the scene's EventSystem. holdFirstShown(), pushStick() and drag() are called repeatedly with
 * the wanted state and decide between press(), moveTo() and release(). They share pointerId_,
 * which is below 0 while no finger is down and otherwise indexes Input's touches.
 */
#include "platform/ui/virtual_finger.h"

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_space.h"

#include <algorithm>
#include <optional>

namespace nf {
namespace {

std::optional<UiSpace> shownSpace(const GameObject* object) {
    if (!object || !object->activeInHierarchy())
        return std::nullopt;
    auto space = uiSpaceOf(*object);
    if (!space || space->collapsed())
        return std::nullopt;
    return space;
}

Vec2 screenCenter(const UiSpace& space) {
    return space.screenPoint(space.rect.center());
}

GameObject* firstShown(const std::vector<Ref<GameObject>>& candidates) {
    for (const Ref<GameObject>& c : candidates)
        if (shownSpace(c.get()))
            return c.get();
    return nullptr;
}

} // namespace

// Overwrites pointerId_, so callers first check that no finger is held. Input comes first because
// it hands out the id that the event system needs.
void VirtualFinger::press(Scene& scene, GameObject& target, Vec2 position) {
    pointerId_ = Input::pressVirtualTouch(position);
    scene.system<EventSystem>().pointerDownOn(pointerId_, position, target);
}

void VirtualFinger::moveTo(Scene& scene, Vec2 position) {
    Input::moveVirtualTouch(pointerId_, position);
    scene.system<EventSystem>().pointerMove(pointerId_, position);
}

void VirtualFinger::release(Scene& scene) {
    if (pointerId_ < 0)
        return;
    const int id = pointerId_;
    // Cleared before the event goes out, so a handler that calls back into this finger finds it
    // already released.
    pointerId_ = -1;
    if (id >= Input::touchCount())
        return; // Input was reset meanwhile
    // Read before the release, while the touch is certain to be there, as the pointer-up event
    // needs the last position.
    const Vec2 position = Input::touches()[static_cast<size_t>(id)].position;
    Input::releaseVirtualTouch(id);
    // The scene's own system: this may run while the scene is being taken down.
    if (auto* events = scene.findSystem<EventSystem>())
        events->pointerUp(id, position);
}

void VirtualFinger::holdFirstShown(Scene& scene, bool wanted,
                                   const std::vector<Ref<GameObject>>& candidates) {
    if (!wanted) {
        release(scene);
        return;
    }
    // Once pressed, the finger stays on its target while `wanted` holds, even if an earlier
    // candidate appears later.
    if (held())
        return;
    if (GameObject* target = firstShown(candidates))
        press(scene, *target, screenCenter(*shownSpace(target)));
}

void VirtualFinger::pushStick(Scene& scene, GameObject* stick, Vec2 direction) {
    const auto space = shownSpace(stick);
    // A centred stick lifts the finger. The test also keeps the zero vector away from normalize(),
    // which would divide by zero.
    if (!space || direction == Vec2(0)) {
        release(scene);
        return;
    }
    const float halfWidth = space->pixelsPerUnit().x * space->rect.size.x * 0.5f;
    const float push = std::min(glm::length(direction), 1.0f);
    // The length is capped at 1, so full deflection reaches the stick's edge. With a half width of
    // 200 pixels, (0.3, 0.4) has length 0.5 and puts the finger (60, 80) from the centre.
    const Vec2 position = screenCenter(*space) + glm::normalize(direction) * push * halfWidth;
    if (!held())
        press(scene, *stick, position);
    else if (Input::touches()[static_cast<size_t>(pointerId_)].position != position)
        moveTo(scene, position);
}

void VirtualFinger::drag(Scene& scene, GameObject* area, Vec2 move) {
    const auto space = shownSpace(area);
    if (!space) {
        release(scene);
        return;
    }
    EventSystem& events = scene.system<EventSystem>();
    if (!held()) {
        const int other = events.pointerOn(*area);
        // The id is checked against the touch count before it is used as an index, and a real
        // finger on the area is not moved.
        if (other >= 0 && other < Input::touchCount() &&
            Input::touches()[static_cast<size_t>(other)].isVirtual) {
            // Another binding's finger holds the area: a second press would take the area from
            // it, so this one moves that finger along.
            const Vec2 to = Input::touches()[static_cast<size_t>(other)].position + move;
            Input::moveVirtualTouch(other, to);
            events.pointerMove(other, to);
            return;
        }
        // The first call just puts the finger down at the centre; its `move` is not applied, and
        // dragging starts with the next call.
        press(scene, *area, screenCenter(*space));
        return;
    }
    if (move != Vec2(0))
        moveTo(scene, Input::touches()[static_cast<size_t>(pointerId_)].position + move);
}

} // namespace nf
