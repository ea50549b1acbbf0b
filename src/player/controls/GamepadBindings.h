#pragma once
// The game's game-controller bindings: like the desktop bindings (DesktopBindings.h), they work
// the same on-screen controls a finger would, through virtual fingers, so the game cannot tell a
// pad from a touch. The buttons are listed in BINDINGS.md. Each list field names on-screen
// control objects; the first one shown at the moment of the press takes it, is held while the
// pad's button is, and is clicked when it comes up.
//
// While the look area is shown (playing): the left stick pushes the movement stick, as far as the
// stick is pushed past its dead zone; while the movement stick is hidden (driving) it holds the
// forward, back, left and right buttons instead. The right stick past its dead zone drags a
// finger on the look area at a speed that grows with the push. The right trigger holds the fire
// button; A jumps, X reloads, B picks up, Y gets into or out of a car; the shoulders press the
// previous and the next shown gun button, counting from the last one they pressed (gun 0 at the
// start).
//
// Otherwise (a pause or death menu, the lobby, the shop, an advert): the d-pad moves the UI
// focus (platform/ui/ui_focus.h) between the buttons a tap could press, and A presses the
// focused one as a tap would. Start presses its buttons in both cases (pause, and resume).
//
// A pad may be plugged in at any time; while none is, nothing is held and no focus is shown, so
// unplugging one lets go of every control it held. The pad is read at the engine's input
// hand-off, at the same point of the frame as touches and keys.
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/virtual_finger.h"

#include <array>
#include <vector>

namespace nf {
class Engine;
}

class GamepadBindings : public nf::Component {
public:
    // A driving button is held while the left stick's push towards it is at least this.
    static constexpr float kDrivePush = 0.5f;

    nf::Ref<nf::GameObject> movementStick;
    nf::Ref<nf::GameObject> lookArea; // none: always in the menus (the lobby and the shop)
    std::vector<nf::Ref<nf::GameObject>> fireButtons;
    std::vector<nf::Ref<nf::GameObject>> jumpButtons;
    std::vector<nf::Ref<nf::GameObject>> reloadButtons;
    std::vector<nf::Ref<nf::GameObject>> pickupButtons;
    std::vector<nf::Ref<nf::GameObject>> carButtons;   // enter and leave a car
    std::vector<nf::Ref<nf::GameObject>> pauseButtons; // pause, and resume while paused
    std::vector<nf::Ref<nf::GameObject>> forwardButtons;
    std::vector<nf::Ref<nf::GameObject>> backButtons;
    std::vector<nf::Ref<nf::GameObject>> leftButtons;
    std::vector<nf::Ref<nf::GameObject>> rightButtons;
    std::vector<nf::Ref<nf::GameObject>> gunButtons; // in gun order; the hidden ones are skipped
    float deadZone = 0.2f;     // [Limit: 0 to < 1] of a stick's travel, where it does nothing
    float lookSpeed = 1500;    // [Units: screen px per s] the look drag with the stick fully out
    float triggerPress = 0.5f; // [Limit: > 0 to 1] how far in the trigger fires

    void onEnable() override;
    void onDisable() override;

private:
    // Turns this frame's pad into presses, at the engine's input hand-off.
    void readPad(float realSeconds);
    void play(nf::Scene& scene, float realSeconds);
    void menus(nf::Scene& scene);
    // The gun button a shoulder went down for this frame, or none.
    nf::GameObject* gunButtonPicked();
    void releaseAll(nf::Scene& scene);

    nf::Engine* engine_ = nullptr;
    nf::VirtualFinger stick_;
    nf::VirtualFinger look_;
    nf::VirtualFinger menuPress_;
    nf::VirtualFinger gun_;
    nf::VirtualFinger pauseFinger_;
    std::array<nf::VirtualFinger, 10> buttons_; // the named actions
    nf::Ref<nf::GameObject> gunPressed_;        // the gun button the shoulders pressed last
    int gunIndex_ = 0;                          // its entry in gunButtons
};
