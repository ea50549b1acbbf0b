#pragma once
// A game controller's buttons and axes, laid out like the usual two-stick pad, and their names in
// recordings. The order is SDL's game controller order, so SDL's numbers convert directly.
#include "platform/core/math.h"

#include <optional>
#include <string_view>

namespace nf {

enum class GamepadButton {
    A, // the bottom face button
    B, // the right face button
    X, // the left face button
    Y, // the top face button
    Back,
    Guide,
    Start,
    LeftStick, // a stick pressed in
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr int kGamepadButtonCount = 15;

// Sticks: [-1, 1], x right and y up (the window system gives y down; it is turned over on the way
// in). Triggers: [0, 1], 0 released.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kGamepadAxisCount = 6;

// Names in recordings: "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick",
// "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"; and "leftx", "lefty",
// "rightx", "righty", "lefttrigger", "righttrigger".
std::string_view gamepadButtonName(GamepadButton button);
std::optional<GamepadButton> gamepadButtonNamed(std::string_view name);
std::string_view gamepadAxisName(GamepadAxis axis);
std::optional<GamepadAxis> gamepadAxisNamed(std::string_view name);

// A stick's value with a round dead zone taken out: (0, 0) up to `deadZone` of its travel, then
// rising from 0 to length 1 at full travel in the same direction (so small pushes still move
// slowly). `deadZone` is in [0, 1).
Vec2 outsideDeadZone(Vec2 stick, float deadZone);

} // namespace nf
