#pragma once
// Delivers pointer presses, drags and releases to the UI of the engine's scenes.
//
// A press lands on the topmost shown Graphic with raycastTarget under the pointer (higher
// canvas sortOrder first, then later siblings and children), and goes to the components of
// that graphic's object, or, when the object carries only display components (PointerPassive),
// of its nearest ancestor that carries another kind. That object keeps the pointer: its drags
// and its release go to it even after the pointer has left it, and a release over the same
// object also clicks it. Hidden objects (inactive, or scaled to zero anywhere above) take no
// presses, drags or clicks, and only active and enabled components hear them; but a press's
// release always reaches the enabled components of the object that took the press, even if it
// was hidden since, so every press ends. Each pointer is tracked apart, so
// several fingers work at once. Events do not depend on game time: they run at time scale 0.
#include "platform/core/math.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_system.h"

#include <map>

namespace nf {

class Engine;
class GameObject;
class Graphic;

class EventSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;

    // Feeds the pointer changes Input gathered from the window since the last call to the event
    // system of the engine's current scene. The front end has it run once a frame at the
    // engine's input hand-off, the first step of Engine::frame, beside the desktop bindings.
    static void dispatchInput(Engine& engine);

    // Pointer positions in screen pixels, origin bottom-left, y up.
    void pointerDown(int pointerId, Vec2 position);
    // A press given straight to `target` (the desktop bindings pressing a named control); its
    // release always clicks it.
    void pointerDownOn(int pointerId, Vec2 position, GameObject& target);
    void pointerMove(int pointerId, Vec2 position);
    void pointerUp(int pointerId, Vec2 position);

    // The topmost raycast target under the point, or null.
    Graphic* raycast(Vec2 position) const;
    // The object a press at the point would go to, or null.
    GameObject* receiverAt(Vec2 position) const;
    // The object holding a pointer, or null (also for a press that landed on nothing).
    GameObject* pressTarget(int pointerId) const;
    bool isPressed(int pointerId) const { return presses_.count(pointerId) > 0; }
    // The lowest pointer holding a press on `target`, or -1.
    int pointerOn(const GameObject& target) const;

private:
    struct Press {
        Ref<GameObject> target;
        Vec2 pressPosition{0};
        Vec2 last{0};
        bool direct = false;
    };
    void press(int pointerId, Vec2 position, GameObject* target, bool direct);

    std::map<int, Press> presses_;
};

} // namespace nf
