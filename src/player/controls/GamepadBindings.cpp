/*
 * Turns the pad's state into virtual finger presses once per readInput call, which takes one of
 * three paths: no pad releases everything, a shown look area leads to play, and anything else
 * leads to menus. The fingers keep their state between calls, so each call tells them again what
 * is wanted now. Changing path releases the fingers of the path being left, so no control stays
 * pressed across the change.
 */
#include "player/controls/GamepadBindings.h"

#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_space.h"
#include "player/controls/stick_input.h"

#include <utility>

namespace {

using nf::GamepadAxis;
using nf::GamepadButton;
using nf::Input;

nf::Vec2 stick(GamepadAxis x, GamepadAxis y, float deadZone) {
    return nf::outsideDeadZone({Input::gamepadAxis(x), Input::gamepadAxis(y)}, deadZone);
}

// The d-pad's direction for a press this frame, or (0, 0).
nf::Vec2 dpadStep() {
    // Only the first match counts: up and right going down in the same frame give (0, 1), so a
    // step is never diagonal.
    const std::array<std::pair<GamepadButton, nf::Vec2>, 4> directions{{
        {GamepadButton::DpadUp, {0, 1}},
        {GamepadButton::DpadDown, {0, -1}},
        {GamepadButton::DpadLeft, {-1, 0}},
        {GamepadButton::DpadRight, {1, 0}},
    }};
    for (const auto& [button, direction] : directions)
        if (Input::gamepadButtonDown(button))
            return direction;
    return nf::Vec2(0);
}

} // namespace

void GamepadBindings::readInput(float realSeconds) {
    nf::Scene& scene = gameObject().scene();
    if (!Input::gamepadConnected()) {
        letGo();
        return;
    }
    // Worked before the split, and not released by letGoOfPlay, so a held Start keeps its finger
    // when the pause menu replaces the look area.
    pauseFinger_.holdFirstShown(scene, Input::gamepadButton(GamepadButton::Start), pauseButtons);
    if (nf::shownOnScreen(lookArea.get())) {
        menuPress_.release(scene);
        scene.system<nf::UiFocus>().clear();
        play(scene, realSeconds);
    } else {
        letGoOfPlay(scene);
        menus(scene);
    }
}

void GamepadBindings::play(nf::Scene& scene, float realSeconds) {
    const nf::Vec2 move = stick(GamepadAxis::LeftX, GamepadAxis::LeftY, deadZone);
    const bool onFoot = nf::shownOnScreen(movementStick.get());
    // The on-screen stick reaches its full value a quarter of the way out: a pad pushed all
    // the way goes that far, so the stick's value follows the pad's.
    stick_.pushStick(scene, movementStick.get(), move * stickInput::kFullPush);

    const nf::Vec2 turn = stick(GamepadAxis::RightX, GamepadAxis::RightY, deadZone);
    // A stick at rest ends the drag, and the next push begins a new one. The push is scaled by the
    // frame's seconds to keep the turn independent of frame rate: 1500 px per s over 0.02 s drags
    // 30 px.
    if (turn == nf::Vec2(0))
        look_.release(scene);
    else
        look_.drag(scene, lookArea.get(), turn * lookSpeed * realSeconds);

    using Candidates = std::vector<nf::Ref<nf::GameObject>>;
    // An entry's place picks its finger in buttons_, so the order must not vary between frames and
    // the count must not exceed that array. The driving entries are tested separately, so a push
    // of (0.6, 0.7) holds right and forward together.
    const std::array<std::pair<bool, const Candidates*>, 10> named{{
        {Input::gamepadAxis(GamepadAxis::RightTrigger) >= triggerPress, &fireButtons},
        {Input::gamepadButton(GamepadButton::A), &jumpButtons},
        {Input::gamepadButton(GamepadButton::X), &reloadButtons},
        {Input::gamepadButton(GamepadButton::B), &pickupButtons},
        {Input::gamepadButton(GamepadButton::RightStick), &crouchButtons},
        {Input::gamepadButton(GamepadButton::Y), &carButtons},
        {!onFoot && move.y >= kDrivePush, &forwardButtons},
        {!onFoot && move.y <= -kDrivePush, &backButtons},
        {!onFoot && move.x <= -kDrivePush, &leftButtons},
        {!onFoot && move.x >= kDrivePush, &rightButtons},
    }};
    for (size_t i = 0; i < named.size(); ++i)
        buttons_[i].holdFirstShown(scene, named[i].first, *named[i].second);

    // The finger lets go of the previous gun button first, so that switching shoulders while one
    // is still held makes a new press on the new button.
    if (nf::GameObject* picked = gunButtonPicked()) {
        gun_.release(scene);
        gunPressed_ = picked;
    }
    const bool shoulder = Input::gamepadButton(GamepadButton::LeftShoulder) ||
                          Input::gamepadButton(GamepadButton::RightShoulder);
    gun_.holdFirstShown(scene, shoulder && gunPressed_, {gunPressed_});
}

nf::GameObject* GamepadBindings::gunButtonPicked() {
    const int step = Input::gamepadButtonDown(GamepadButton::RightShoulder)  ? 1
                     : Input::gamepadButtonDown(GamepadButton::LeftShoulder) ? -1
                                                                             : 0;
    const int count = static_cast<int>(gunButtons.size());
    if (step == 0 || count == 0)
        return nullptr;
    for (int i = 1; i <= count; ++i) {
        // The remainder of a negative number is negative in C++, hence the added count: from gun 0
        // of 4, one step back gives -1, then 3. The last try, i equal to count, is the current gun
        // again, so a single shown button can be pressed repeatedly. gunIndex_ changes only when a
        // shown button is found.
        const int at = ((gunIndex_ + step * i) % count + count) % count;
        if (nf::shownOnScreen(gunButtons[static_cast<size_t>(at)].get())) {
            gunIndex_ = at;
            return gunButtons[static_cast<size_t>(at)].get();
        }
    }
    return nullptr;
}

void GamepadBindings::menus(nf::Scene& scene) {
    nf::UiFocus& focus = scene.system<nf::UiFocus>();
    // Rebuilt on every call, before the refresh and the step, so that the focus works from the
    // current lists.
    focus.skipped.clear();
    // The pause buttons stay: resume is a button of the pause menu.
    for (const auto* list :
         {&fireButtons, &jumpButtons, &reloadButtons, &crouchButtons, &pickupButtons, &carButtons,
          &forwardButtons, &backButtons, &leftButtons, &rightButtons, &gunButtons})
        focus.skipped.insert(focus.skipped.end(), list->begin(), list->end());
    focus.refresh(*engine_);
    if (const nf::Vec2 step = dpadStep(); step != nf::Vec2(0))
        focus.step(*engine_, step);
    // Only a fresh press: A still held from play (a jump as the death menu came up) presses
    // nothing.
    nf::GameObject* focused = focus.focused();
    // Once the press is held, only A keeps it going; a fresh one also needs a focused button to
    // land on.
    const bool wanted = menuPress_.held() ? Input::gamepadButton(GamepadButton::A)
                                          : Input::gamepadButtonDown(GamepadButton::A) && focused;
    menuPress_.holdFirstShown(scene, wanted, {focused});
}

// gunIndex_ and gunPressed_ are kept, so after a menu the shoulders go on counting from the same
// gun.
void GamepadBindings::letGoOfPlay(nf::Scene& scene) {
    stick_.release(scene);
    look_.release(scene);
    gun_.release(scene);
    for (nf::VirtualFinger& finger : buttons_)
        finger.release(scene);
}

void GamepadBindings::letGo() {
    nf::Scene& scene = gameObject().scene();
    letGoOfPlay(scene);
    menuPress_.release(scene);
    pauseFinger_.release(scene);
    // A scene without a focus system has nothing to clear, so it is only looked up here.
    if (auto* focus = scene.findSystem<nf::UiFocus>())
        focus->clear();
}

NF_COMPONENT(GamepadBindings) {
    t.base<ControlBindings>();
    t.field("gunButtons", &GamepadBindings::gunButtons);
    t.field("deadZone", &GamepadBindings::deadZone);
    t.field("lookSpeed", &GamepadBindings::lookSpeed);
    t.field("triggerPress", &GamepadBindings::triggerPress);
}
