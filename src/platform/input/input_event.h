#pragma once
// One window event after translation from the window system (SDL) into the game's terms: positions
// in pixels of the drawing surface, origin bottom-left, y up (see platform/input/screen.h). These
// are what Input applies and what recordings hold.
#include "platform/core/math.h"
#include "platform/input/gamepad.h"
#include "platform/input/key.h"

#include <cstdint>

namespace nf {

struct InputEvent {
    enum class Kind {
        Resize,        // position: the new size of the drawing surface in pixels
        FingerDown,    // finger, position
        FingerMove,    // finger, position
        FingerUp,      // finger, position
        MouseMove,     // position; delta: the motion (also while the mouse is captured)
        MouseDown,     // button, position
        MouseUp,       // button, position
        KeyDown,       // key (first press only; key repeats are dropped)
        KeyUp,         // key
        Quit,          // the window was closed
        PadAdded,      // pad: a game controller was plugged in (or found at the start)
        PadRemoved,    // pad: it was unplugged
        PadButtonDown, // pad, padButton
        PadButtonUp,   // pad, padButton
        PadAxis,       // pad, axis, value: the axis's new place
        // What the system does to the app (a phone's home key or a call, the window minimised or
        // hidden and brought back): see platform/app/app_lifecycle.h.
        Background, // the app went to the background
        Foreground, // it came back
        LowMemory,  // the system is short of memory
        Terminate,  // the system is ending the app
    };

    Kind kind = Kind::Quit;
    std::int64_t finger = 0; // the device's number for a finger, stable while it is down
    int button = 0;          // mouse button: 1 left, 2 middle, 3 right
    Key key = Key::Unknown;  // a physical key, whatever the keyboard layout
    Vec2 position{0};        // [Units: px]
    Vec2 delta{0};           // [Units: px]
    int pad = 0; // the window system's number for a game controller, stable while plugged in
    GamepadButton padButton = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0; // an axis's place: [-1, 1] for a stick (y up), [0, 1] for a trigger

    bool operator==(const InputEvent&) const = default;
};

} // namespace nf
