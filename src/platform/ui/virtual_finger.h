#pragma once
// A finger that the keyboard or the mouse holds on an on-screen control, so that desktop key
// bindings work the same controls a touch would. It takes a place in Input::touches() like a
// real finger (isVirtual), so controls read its position the same way, and the control gets
// the UI's pointer events; let go, it clicks the control it was pressed on. Positions are screen
// pixels, origin bottom-left.
#include "platform/core/math.h"
#include "platform/scene/object.h"

#include <vector>

namespace nf {

class GameObject;
class Scene;

class VirtualFinger {
public:
    bool held() const { return pointerId_ >= 0; }

    // While `wanted`, holds the first of `candidates` shown at the moment of the press, at its
    // centre (so one key can serve a button swapped for another); otherwise lets go.
    void holdFirstShown(Scene& scene, bool wanted, const std::vector<Ref<GameObject>>& candidates);
    // Holds `stick` pushed from its centre along `direction`, as far as its length of the way to
    // the edge (a length of 1 or more: to the edge); lets go for a zero direction or a stick that
    // is not shown.
    void pushStick(Scene& scene, GameObject* stick, Vec2 direction);
    // Holds `area` while it is shown, pressed at its centre and then dragged by `move` pixels
    // each call; lets go when it is not shown. When another virtual finger already holds the
    // area (the mouse's and a controller's both turn the camera), that one is dragged instead
    // and this one stays up: the look area follows one finger, the last one pressed.
    void drag(Scene& scene, GameObject* area, Vec2 move);
    void release(Scene& scene);

private:
    void press(Scene& scene, GameObject& target, Vec2 position);
    void moveTo(Scene& scene, Vec2 position);

    int pointerId_ = -1; // -1: not held
};

} // namespace nf
