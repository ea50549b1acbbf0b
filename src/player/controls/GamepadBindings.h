#pragma once
// The game's game-controller bindings: like the desktop bindings (DesktopBindings.h), they work
// the same on-screen controls a finger would, through virtual fingers, so the game cannot tell a
// pad from a touch. The buttons are listed in BINDINGS.md; the controls are named in the fields
// of ControlBindings and below. A press is held while the pad's button is, and its release
// clicks the control.
//
// While the look area is shown (playing): the left stick pushes the movement stick, as far as the
// stick is pushed past its dead zone; while the movement stick is hidden (driving) it holds the
// forward, back, left and right buttons instead. The right stick past its dead zone drags a
// finger on the look area at a speed that grows with the push. The right trigger holds the fire
// button; A jumps, X reloads, B picks up, the right stick pressed in crouches, Y gets into or
// out of a car; the shoulders press the previous and the next shown gun button, counting from
// the last one they pressed (gun 0 at the start).
//
// Otherwise (a pause or death menu, the lobby, the shop, an advert): the d-pad moves the UI
// focus (platform/ui/ui_focus.h) between the buttons a tap could press, and A presses the
// focused one as a tap would. Start presses its buttons in both cases (pause, and resume).
//
// A pad may be plugged in at any time; while none is, nothing is held and no focus is shown, so
// unplugging one lets go of every control it held.
#include "platform/ui/virtual_finger.h"
#include "player/controls/ControlBindings.h"

#include <array>
#include <vector>

class GamepadBindings : public ControlBindings {
public:
    // A driving button is held while the left stick's push towards it is at least this.
    static constexpr float kDrivePush = 0.5f;

    std::vector<nf::Ref<nf::GameObject>> gunButtons; // in gun order; the hidden ones are skipped
    float deadZone = 0.2f;     // [Limit: 0 to < 1] of a stick's travel, where it does nothing
    float lookSpeed = 1500;    // [Units: screen px per s] the look drag with the stick fully out
    float triggerPress = 0.5f; // [Limit: > 0 to 1] how far in the trigger fires

private:
    // Turns this frame's pad into presses.
    void readInput(float realSeconds) override;
    void letGo() override;
    // Lets go of the controls of play (all but the menu press and the pause button).
    void letGoOfPlay(nf::Scene& scene);
    void play(nf::Scene& scene, float realSeconds);
    void menus(nf::Scene& scene);
    // The gun button a shoulder went down for this frame, or none.
    nf::GameObject* gunButtonPicked();

    nf::VirtualFinger stick_;
    nf::VirtualFinger look_;
    nf::VirtualFinger menuPress_;
    nf::VirtualFinger gun_;
    nf::VirtualFinger pauseFinger_;
    std::array<nf::VirtualFinger, 10> buttons_; // the named actions
    nf::Ref<nf::GameObject> gunPressed_;        // the gun button the shoulders pressed last
    int gunIndex_ = 0;                          // its entry in gunButtons
};
