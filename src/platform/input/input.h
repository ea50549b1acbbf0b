#pragma once
// The input state game code reads: touches, the mouse, the keyboard and game controllers, as of
// this frame.
// Positions are pixels of the drawing surface, origin bottom-left, x right, y up.
//
// Fed once a frame by the app (see sdl_input.h) or by a recording (InputPlayer):
//   Input::beginFrame();  then Input::apply(event) for each window event;
// pointer changes go to the UI through EventSystem::dispatchInput.
//
// Pointer ids: a touch's id is its place in touches(); the left mouse button is -1. A finger
// takes the lowest free place and keeps it while it is down, so for a control that stored a
// touch's pointer id, touches()[id] is that same finger for as long as it is held. When a finger
// lifts while one above it is still down, its place stays in the list (phase Ended, last
// position) until the fingers above it lift too. The desktop bindings' virtual fingers take
// places the same way (isVirtual), so they read back like real touches.
#include "platform/core/math.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_event.h"
#include "platform/input/key.h"
#include "platform/input/touch.h"

#include <functional>
#include <vector>

namespace nf {

// A pointer change for the UI's EventSystem.
struct PointerAction {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int pointerId = 0;
    Vec2 position{0}; // [Units: px]
};

class Input {
public:
    // Reading, for game code.
    static const std::vector<Touch>& touches();
    static int touchCount();
    static Vec2 mousePosition(); // [Units: px] where the mouse last was over the window
    static Vec2 mouseDelta();    // [Units: px] motion this frame (relative motion when captured)
    static bool mouseButton(int button);     // held; 1 left, 2 middle, 3 right
    static bool mouseButtonDown(int button); // went down this frame
    static bool mouseButtonUp(int button);   // came up this frame
    // Held (physical keys, e.g. Key::W); a key pressed and released between two frames counts
    // as held for the one frame.
    static bool key(Key key);
    static bool keyDown(Key key); // went down this frame
    static bool keyUp(Key key);   // came up this frame
    static bool quitRequested();  // the window was closed
    // The app is in the background: from a Background event to the Foreground after it.
    static bool inBackground();
    // Game controllers: any number may be plugged in; they read as one, a button held on any of
    // them is held and an axis reads its largest push among them. A pad that is unplugged
    // lets go of its buttons (they come up that frame) and its axes.
    static bool gamepadConnected();
    static float gamepadAxis(GamepadAxis axis); // see InputEvent::value
    // Held; a press and release between two frames counts as held for the one frame.
    static bool gamepadButton(GamepadButton button);
    static bool gamepadButtonDown(GamepadButton button); // went down this frame
    static bool gamepadButtonUp(GamepadButton button);   // came up this frame

    // Feeding. beginFrame ends the previous frame: this-frame flags clear, touches that lifted
    // leave the list (unless one above is down), held touches turn Stationary.
    static void beginFrame();
    static void apply(const InputEvent& event);
    // Back to nothing held (tests, and the app before it starts).
    static void reset();
    // The pointer changes since the last call (EventSystem::dispatchInput takes them); they are
    // kept across frames until taken, so a release is never lost.
    static std::vector<PointerAction> takePointerActions();
    // What the system did to the app since the last call, in order (Background, Foreground,
    // LowMemory, Terminate), for the app to answer. A Background while in the background, or a
    // Foreground while not, changes nothing and is not listed.
    static std::vector<InputEvent::Kind> takeAppEvents();
    static bool hasAppEvents();

    // Virtual fingers (desktop bindings): placed in touches() like real ones. Their UI events
    // are the caller's to send.
    static int pressVirtualTouch(Vec2 position);
    static void moveVirtualTouch(int pointerId, Vec2 position);
    static void releaseVirtualTouch(int pointerId);

    // While the mouse is captured (the desktop bindings do it while the look area is shown), the
    // cursor is hidden, motion is relative and the left button is no UI pointer. The handler
    // (the app's window) makes it so; without one only the state changes.
    static void setMouseCaptured(bool captured);
    static bool mouseCaptured();
    static void setMouseCaptureHandler(std::function<void(bool captured)> handler);
};

} // namespace nf
