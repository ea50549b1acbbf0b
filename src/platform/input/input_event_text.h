#pragma once
// The text form of an InputEvent, as recordings hold it (see docs/recordings.md):
//   resize W H | finger-down F X Y | finger-move F X Y | finger-up F X Y |
//   mouse-move X Y DX DY | mouse-down B X Y | mouse-up B X Y | key-down KEY | key-up KEY | quit |
//   pad-added P | pad-removed P | pad-down P BUTTON | pad-up P BUTTON | pad-axis P AXIS VALUE
// Numbers are written so that they read back exactly; KEY is SDL's scancode name ("W",
// "Space", "Left Shift") or "#" and the key's number (Key, the same as SDL's scancode number)
// for a key without a name; BUTTON and AXIS are the names in platform/input/gamepad.h.
#include "platform/input/input_event.h"

#include <optional>
#include <string>
#include <string_view>

namespace nf {

std::string formatInputEvent(const InputEvent& event);
// The event, or a message saying what is wrong with the text.
struct ParsedInputEvent {
    std::optional<InputEvent> event;
    std::string problem;
};
ParsedInputEvent parseInputEvent(std::string_view text);

} // namespace nf
