#pragma once
// Makes the touch controls playable with a keyboard and a mouse by working the same on-screen
// controls a finger would, through virtual fingers (they take places in Input::touches() like
// real touches, so controls read their positions the same way). The keys are listed in
// BINDINGS.md. Each field names on-screen control objects of the scene; for a list, the first
// one shown at the moment of the press takes it (so one key can serve a button that is swapped
// for another, such as pause and resume). A press is held while its key is, and its release
// clicks the control.
//
// Movement keys hold a finger on the movement stick, pushed from its centre to its edge in the
// keys' direction; while the stick is hidden (driving) they hold the forward, back, left and
// right buttons instead. While the look area is shown the mouse is captured and its motion
// drags a finger held on the look area, and the left button holds the fire button. The keys are
// read at the engine's input hand-off, at the same point of the frame as touches.
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <array>
#include <vector>

namespace nf {

class Engine;

class DesktopBindings : public Component {
public:
    Ref<GameObject> movementStick;
    Ref<GameObject> lookArea;
    std::vector<Ref<GameObject>> fireButtons;
    std::vector<Ref<GameObject>> jumpButtons;
    std::vector<Ref<GameObject>> reloadButtons;
    std::vector<Ref<GameObject>> carButtons;   // enter and leave a car
    std::vector<Ref<GameObject>> pauseButtons; // pause, and resume while paused
    std::vector<Ref<GameObject>> forwardButtons;
    std::vector<Ref<GameObject>> backButtons;
    std::vector<Ref<GameObject>> leftButtons;
    std::vector<Ref<GameObject>> rightButtons;
    std::vector<Ref<GameObject>> numberButtons; // keys 1 to 9 press entries 0 to 8
    float lookSpeed = 1;      // [Units: screen px per px of mouse motion] [Limit: > 0]
    bool captureMouse = true; // false: the mouse stays a plain pointer (no look, no fire)

    void onEnable() override;
    void onDisable() override;

private:
    // Turns this frame's keys and mouse into presses, at the engine's input hand-off.
    void readKeys();

    struct Hold {
        int pointerId = -1; // -1: not held
        Ref<GameObject> target;
    };
    void press(Hold& hold, GameObject& target, Vec2 position);
    void release(Hold& hold);
    // Holds the first shown of `candidates` while `wanted`.
    void holdButton(Hold& hold, bool wanted, const std::vector<Ref<GameObject>>& candidates);
    void driveStick(Vec2 direction);
    void driveLook();

    Engine* engine_ = nullptr;
    Hold stick_;
    Hold look_;
    std::array<Hold, 18> buttons_; // the named actions, then the number keys
};

} // namespace nf
