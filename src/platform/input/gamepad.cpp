/*
 * Turns controller buttons and axes into their recording names and back, and reshapes a stick's
 * value around its dead zone. Both directions of the naming use one table per enum, where the
 * place of a name equals the enum's value. Nothing here keeps state between calls.
 */
#include "platform/input/gamepad.h"

#include <array>
#include <glm/geometric.hpp>

namespace nf {
namespace {

// The order must follow GamepadButton, since the enum value is the index. Too few names would
// still compile and leave empty ones at the end.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtonNames{"a",
                                                                         "b",
                                                                         "x",
                                                                         "y",
                                                                         "back",
                                                                         "guide",
                                                                         "start",
                                                                         "leftstick",
                                                                         "rightstick",
                                                                         "leftshoulder",
                                                                         "rightshoulder",
                                                                         "dpup",
                                                                         "dpdown",
                                                                         "dpleft",
                                                                         "dpright"};
constexpr std::array<std::string_view, kGamepadAxisCount> kAxisNames{
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

// Compares exactly, so "A" does not match "a". The index of the match becomes the enum value, and
// an unknown name gives nullopt.
template <class Enum, size_t N>
std::optional<Enum> named(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<Enum>(i);
    return std::nullopt;
}

} // namespace

// The value must be one of the enumerators, as it indexes the table directly.
std::string_view gamepadButtonName(GamepadButton button) {
    return kButtonNames[static_cast<size_t>(button)];
}

std::optional<GamepadButton> gamepadButtonNamed(std::string_view name) {
    return named<GamepadButton>(kButtonNames, name);
}

std::string_view gamepadAxisName(GamepadAxis axis) {
    return kAxisNames[static_cast<size_t>(axis)];
}

std::optional<GamepadAxis> gamepadAxisNamed(std::string_view name) {
    return named<GamepadAxis>(kAxisNames, name);
}

// With a dead zone of 0.2, a push of length 0.6 becomes (0.6 - 0.2) / (1 - 0.2) = 0.5 long.
Vec2 outsideDeadZone(Vec2 stick, float deadZone) {
    const float length = glm::length(stick);
    // A stick at rest also returns here when the dead zone is 0, which keeps the division by
    // length below away from zero.
    if (length <= deadZone)
        return Vec2(0);
    // A corner push such as (1, 1) is about 1.41 long, so the result is capped at 1.
    const float rescaled = std::min((length - deadZone) / (1 - deadZone), 1.0f);
    return stick * (rescaled / length);
}

} // namespace nf
