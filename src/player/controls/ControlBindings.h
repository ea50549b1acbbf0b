#pragma once
// What the keyboard and mouse bindings (DesktopBindings.h) and the game controller bindings
// (GamepadBindings.h) share: the on-screen controls of a game screen by role, and reading their
// input once a frame at the engine's input hand-off, at the same point of the frame as touches.
// Each list names on-screen control objects; for a list, the first one shown at the moment of a
// press takes it (so one input can serve a button that is swapped for another, such as pause
// and resume).
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace nf {
class Engine;
}

class ControlBindings : public nf::Component {
public:
    nf::Ref<nf::GameObject> movementStick;
    nf::Ref<nf::GameObject> lookArea;
    std::vector<nf::Ref<nf::GameObject>> fireButtons;
    std::vector<nf::Ref<nf::GameObject>> jumpButtons;
    std::vector<nf::Ref<nf::GameObject>> reloadButtons;
    std::vector<nf::Ref<nf::GameObject>> crouchButtons;
    std::vector<nf::Ref<nf::GameObject>> pickupButtons;
    std::vector<nf::Ref<nf::GameObject>> carButtons;   // enter and leave a car
    std::vector<nf::Ref<nf::GameObject>> pauseButtons; // pause, and resume while paused
    std::vector<nf::Ref<nf::GameObject>> forwardButtons;
    std::vector<nf::Ref<nf::GameObject>> backButtons;
    std::vector<nf::Ref<nf::GameObject>> leftButtons;
    std::vector<nf::Ref<nf::GameObject>> rightButtons;

    void onEnable() override;
    void onDisable() override;

protected:
    // Turns this frame's input into presses; `realSeconds` is the last frame's length, unscaled.
    virtual void readInput(float realSeconds) = 0;
    // Lets go of every control held.
    virtual void letGo() = 0;

    nf::Engine* engine_ = nullptr; // while enabled
};
