/*
 * Turns pointer actions into calls on components, with presses_ holding one record per pointer
 * from its press to its release. A press is hit-tested once to find its receiver; moves and the
 * release then go to that recorded object without a new search. Only the click at the end tests
 * the position again, to see whether the pointer is still over the same receiver. Handlers may
 * change the scene or the presses while they run, so records are updated before the calls and
 * targets are held through Ref.
 */
#include "platform/ui/event_system.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_walk.h"

#include <vector>

namespace nf {
namespace {

// A disabled button does not count, so a press on it passes on to an ancestor that has an active
// handler.
bool handlesPointers(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && !dynamic_cast<const PointerPassive*>(c.get()))
            return true;
    return false;
}

// The graphic's object, or the nearest ancestor up to its root canvas that handles pointers.
GameObject* receiverOf(GameObject& hit) {
    // The first climb finds the outermost canvas, the second looks for a handler. The canvas
    // object is itself tested before the climb stops there.
    GameObject* rootCanvas = nullptr;
    for (Transform* at = &hit.transform(); at; at = at->parent())
        if (at->gameObject().getComponent<Canvas>())
            rootCanvas = &at->gameObject();
    for (Transform* at = &hit.transform(); at; at = at->parent()) {
        GameObject& object = at->gameObject();
        if (handlesPointers(object))
            return &object;
        if (&object == rootCanvas)
            break;
    }
    return nullptr;
}

// Calls `hook` on each enabled component of `target` (and only while it is active, unless
// `evenIfHidden`); a handler may remove others.
template <class Hook>
void deliver(GameObject& target, const PointerEvent& event, Hook hook, bool evenIfHidden = false) {
    if (!evenIfHidden && !target.activeInHierarchy())
        return;
    // Refs are gathered before the first call because a handler may add or remove components,
    // which would upset a loop over the live list. Each one is checked again just before its turn,
    // so a component that an earlier handler disabled or removed is skipped.
    std::vector<Ref<Component>> components;
    for (const auto& c : target.components())
        components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (c && c->enabled() && !c->destroyRequested() &&
            (evenIfHidden || c->isActiveAndEnabled()))
            (c->*hook)(event);
    }
}

} // namespace

// The system is looked up once, so the whole batch goes to the scene that was current when it
// began.
void EventSystem::dispatchInput(Engine& engine) {
    std::vector<PointerAction> actions = Input::takePointerActions();
    EventSystem& events = engine.scene().system<EventSystem>();
    for (const PointerAction& a : actions) {
        switch (a.kind) {
        case PointerAction::Kind::Down:
            events.pointerDown(a.pointerId, a.position);
            break;
        case PointerAction::Kind::Move:
            events.pointerMove(a.pointerId, a.position);
            break;
        case PointerAction::Kind::Up:
            events.pointerUp(a.pointerId, a.position);
            break;
        }
    }
}

// The walk visits objects in drawing order and each hit replaces the one before, so the last one
// left is the one drawn on top.
Graphic* EventSystem::raycast(Vec2 position) const {
    Graphic* top = nullptr;
    walkShownUi(scene().engine(), [&](GameObject& object, const UiSpace& space) {
        for (const auto& c : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled())
                continue;
            const auto local = space.localPoint(position);
            if (local && space.rect.contains(*local))
                top = graphic;
        }
    });
    return top;
}

GameObject* EventSystem::receiverAt(Vec2 position) const {
    Graphic* hit = raycast(position);
    return hit ? receiverOf(hit->gameObject()) : nullptr;
}

GameObject* EventSystem::pressTarget(int pointerId) const {
    auto it = presses_.find(pointerId);
    return it == presses_.end() ? nullptr : it->second.target.get();
}

// The map is ordered by pointer id, so the first match is the lowest.
int EventSystem::pointerOn(const GameObject& target) const {
    for (const auto& [id, held] : presses_)
        if (held.target.get() == &target)
            return id;
    return -1;
}

void EventSystem::pointerDown(int pointerId, Vec2 position) {
    press(pointerId, position, receiverAt(position), false);
}

void EventSystem::pointerDownOn(int pointerId, Vec2 position, GameObject& target) {
    press(pointerId, position, &target, true);
}

// A pointer that is already down is released first at its last known place, so its old target
// still gets its onPointerUp. The press is stored even when it hit nothing: the pointer then
// counts as pressed, and sliding onto a control later does not press that control.
void EventSystem::press(int pointerId, Vec2 position, GameObject* target, bool direct) {
    if (isPressed(pointerId))
        pointerUp(pointerId, presses_[pointerId].last);
    presses_[pointerId] = Press{target, position, position, direct};
    if (target)
        deliver(*target, PointerEvent{pointerId, position, Vec2(0), position},
                &Component::onPointerDown);
}

// A move of a pointer that is not down, or to the same place, sends nothing. From (100, 100) to
// (110, 95) the delta is (10, -5), so the event must be built before last is overwritten. The
// iterator is not used after the delivery, as a handler may end the press and erase its entry.
void EventSystem::pointerMove(int pointerId, Vec2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end() || it->second.last == position)
        return;
    const PointerEvent event{pointerId, position, position - it->second.last,
                             it->second.pressPosition};
    it->second.last = position;
    if (GameObject* target = it->second.target.get())
        deliver(*target, event, &Component::onDrag);
}

void EventSystem::pointerUp(int pointerId, Vec2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end())
        return;
    // Copied and erased before any handler runs, so handlers already see the pointer as up and a
    // nested release of it finds nothing.
    const Press held = it->second;
    presses_.erase(it);
    GameObject* target = held.target.get();
    if (!target)
        return;
    const PointerEvent event{pointerId, position, position - held.last, held.pressPosition};
    // Every press gets its release, even when its object was hidden meanwhile, so no control
    // stays held (a fire button held while the game was paused).
    deliver(*target, event, &Component::onPointerUp, true);
    // The target is read again because onPointerUp may have destroyed it, and the hit test runs
    // after that handler, so a control hidden by its own release gets no click. A direct press
    // skips the hit test, but the click still needs an active target.
    if (held.target && (held.direct || receiverAt(position) == held.target.get()))
        deliver(*held.target, event, &Component::onPointerClick);
}

} // namespace nf
