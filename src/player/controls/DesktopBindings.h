#pragma once
// The game's keyboard and mouse bindings: they make the touch controls playable without a touch
// screen by working the same on-screen controls a finger would, through virtual fingers (see
// platform/ui/virtual_finger.h). The keys are listed in BINDINGS.md. Each field names on-screen
// control objects of the scene; for a list, the first one shown at the moment of the press
// takes it (so one key can serve a button that is swapped for another, such as pause and
// resume). A press is held while its key is, and its release clicks the control.
//
// Movement keys hold a finger on the movement stick, pushed from its centre to its edge in the
// keys' direction; while the stick is hidden (driving) they hold the forward, back, left and
// right buttons instead. While the look area is shown the mouse is captured and its motion
// drags a finger held on the look area, and the left button holds the fire button. The keys are
// read at the engine's input hand-off, at the same point of the frame as touches.
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/virtual_finger.h"

#include <array>
#include <vector>

namespace nf {
class Engine;
}

class DesktopBindings : public nf::Component {
public:
    nf::Ref<nf::GameObject> movementStick;
    nf::Ref<nf::GameObject> lookArea;
    std::vector<nf::Ref<nf::GameObject>> fireButtons;
    std::vector<nf::Ref<nf::GameObject>> jumpButtons;
    std::vector<nf::Ref<nf::GameObject>> reloadButtons;
    std::vector<nf::Ref<nf::GameObject>> carButtons;   // enter and leave a car
    std::vector<nf::Ref<nf::GameObject>> pauseButtons; // pause, and resume while paused
    std::vector<nf::Ref<nf::GameObject>> forwardButtons;
    std::vector<nf::Ref<nf::GameObject>> backButtons;
    std::vector<nf::Ref<nf::GameObject>> leftButtons;
    std::vector<nf::Ref<nf::GameObject>> rightButtons;
    std::vector<nf::Ref<nf::GameObject>> numberButtons; // keys 1 to 9 press entries 0 to 8
    float lookSpeed = 1;      // [Units: screen px per px of mouse motion] [Limit: > 0]
    bool captureMouse = true; // false: the mouse stays a plain pointer (no look, no fire)

    void onEnable() override;
    void onDisable() override;

private:
    // Turns this frame's keys and mouse into presses, at the engine's input hand-off.
    void readKeys();

    nf::Engine* engine_ = nullptr;
    nf::VirtualFinger stick_;
    nf::VirtualFinger look_;
    std::array<nf::VirtualFinger, 18> buttons_; // the named actions, then the number keys
};
