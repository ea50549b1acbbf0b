#pragma once
// The game's keyboard and mouse bindings: they make the touch controls playable without a touch
// screen by working the same on-screen controls a finger would, through virtual fingers (see
// platform/ui/virtual_finger.h). The keys are listed in BINDINGS.md; the controls are named in
// the fields of ControlBindings. A press is held while its key is, and its release clicks the
// control.
//
// Movement keys hold a finger on the movement stick, pushed from its centre to its edge in the
// keys' direction; while the stick is hidden (driving) they hold the forward, back, left and
// right buttons instead. While the look area is shown the mouse is captured and its motion
// drags a finger held on the look area, and the left button holds the fire button wherever the
// hidden pointer is. C holds the crouch button and E the pick-up button. While the
// look area is hidden (a pause or death menu in its place) the keys work only the pause buttons.
// The keys are read at the engine's input hand-off, at the same point of the frame as touches.
#include "platform/ui/virtual_finger.h"
#include "player/controls/ControlBindings.h"

#include <array>
#include <vector>

class DesktopBindings : public ControlBindings {
public:
    std::vector<nf::Ref<nf::GameObject>> numberButtons; // keys 1 to 9 press entries 0 to 8
    float lookSpeed = 1;      // [Units: screen px per px of mouse motion] [Limit: > 0]
    bool captureMouse = true; // false: the mouse stays a plain pointer (no look, no fire)

private:
    // Turns this frame's keys and mouse into presses.
    void readInput(float realSeconds) override;
    void letGo() override;

    nf::VirtualFinger stick_;
    nf::VirtualFinger look_;
    std::array<nf::VirtualFinger, 20> buttons_; // the named actions, then the number keys
};
