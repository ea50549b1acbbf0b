/*
 * Folds device events into one shared state that the game polls. For each frame, beginFrame first
 * clears what lasts a single frame, then apply adds the new events, and the getters read the
 * result. Pointer actions and app events are queues instead: they outlast beginFrame and wait
 * until they are taken. Fingers and virtual touches share the same list of places, but virtual
 * touches queue no pointer actions.
 */
#include "platform/input/input.h"

#include "platform/core/context.h"
#include "platform/input/screen.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace nf {
namespace {

struct PadState {
    std::array<float, kGamepadAxisCount> axes{};
    std::set<GamepadButton> held;
};

struct InputState {
    std::vector<Touch> touches;
    std::vector<bool> held; // per place in touches: a finger is down there
    // The places in touches with no finger down, lowest first: a new finger takes the first,
    // so a frame of many presses costs a lookup each, not a walk of the list.
    std::set<size_t> freePlaces;
    // An entry lasts from the finger's down to its up, so the place stays the same for the whole
    // press.
    std::map<std::int64_t, int> fingerSlot; // device finger -> place
    std::vector<PointerAction> actions;
    std::vector<InputEvent::Kind> appEvents;
    Vec2 mousePosition{0};
    Vec2 mouseDelta{0};
    // The first set is what is down now; the other two gather changes since beginFrame, so a quick
    // click can be in both of them.
    std::set<int> buttons, buttonsDown, buttonsUp;
    std::set<Key> keys, keysDown, keysUp;
    std::map<int, PadState> pads; // by the window system's number for the pad
    std::set<GamepadButton> padButtonsDown, padButtonsUp;
    bool mousePointerDown = false; // the left button is pressing the UI as pointer -1
    bool captured = false;
    bool quit = false;
    bool background = false;
    std::function<void(bool)> captureHandler;
};

InputState& state() {
    return context().get<InputState>();
}

constexpr int kLeftButton = 1;

// Gives the press a place, whose index is also its pointer id. With places 0 and 2 held and 1
// free, the next press gets 1 and the one after it 3, where both vectors grow together to keep
// their indices matched.
int takeSlot(Vec2 position, bool isVirtual) {
    InputState& s = state();
    size_t slot = s.touches.size();
    if (!s.freePlaces.empty())
        slot = s.freePlaces.extract(s.freePlaces.begin()).value();
    else {
        s.touches.emplace_back();
        s.held.push_back(false);
    }
    s.touches[slot] =
        Touch{static_cast<int>(slot), position, Vec2(0), TouchPhase::Began, isVirtual};
    s.held[slot] = true;
    return static_cast<int>(slot);
}

// Accepts any number, so callers may pass -1 or the id of a place that beginFrame has since
// removed.
bool isHeld(int slot) {
    const InputState& s = state();
    return slot >= 0 && slot < static_cast<int>(s.held.size()) && s.held[static_cast<size_t>(slot)];
}

// The slot must exist. Movement adds up over the frame: going from x = 10 to 14 and then to 20
// leaves a delta of 10. A touch that began this frame keeps Began even when it moves, so readers
// still see its start.
void moveSlot(int slot, Vec2 position) {
    Touch& t = state().touches[static_cast<size_t>(slot)];
    t.deltaPosition += position - t.position;
    t.position = position;
    if (t.phase != TouchPhase::Began)
        t.phase = TouchPhase::Moved;
}

// Frees the place but leaves the touch in the list as Ended, so that readers can see the release
// this frame.
void releaseSlot(int slot, Vec2 position) {
    InputState& s = state();
    Touch& t = s.touches[static_cast<size_t>(slot)];
    t.deltaPosition += position - t.position;
    t.position = position;
    t.phase = TouchPhase::Ended;
    s.held[static_cast<size_t>(slot)] = false;
    s.freePlaces.insert(static_cast<size_t>(slot));
}

void queue(PointerAction::Kind kind, int pointerId, Vec2 position) {
    state().actions.push_back({kind, pointerId, position});
}

void applyFinger(const InputEvent& e) {
    InputState& s = state();
    auto it = s.fingerSlot.find(e.finger);
    // A second down for a finger that already has a place falls through to the last branch and
    // counts as a move, so one finger never takes two places.
    if (e.kind == InputEvent::Kind::FingerDown && it == s.fingerSlot.end()) {
        const int slot = takeSlot(e.position, false);
        s.fingerSlot[e.finger] = slot;
        queue(PointerAction::Kind::Down, slot, e.position);
        return;
    }
    if (it == s.fingerSlot.end())
        return; // a finger that went down before we listened
    const int slot = it->second;
    if (e.kind == InputEvent::Kind::FingerUp) {
        releaseSlot(slot, e.position);
        s.fingerSlot.erase(it);
        queue(PointerAction::Kind::Up, slot, e.position);
    } else {
        moveSlot(slot, e.position);
        queue(PointerAction::Kind::Move, slot, e.position);
    }
}

// Buttons and motion are recorded whether or not the mouse is captured; only the press that
// becomes a UI pointer depends on capture.
void applyMouse(const InputEvent& e) {
    InputState& s = state();
    s.mousePosition = e.position;
    switch (e.kind) {
    case InputEvent::Kind::MouseMove:
        s.mouseDelta += e.delta;
        if (s.mousePointerDown)
            queue(PointerAction::Kind::Move, kMousePointerId, e.position);
        break;
    case InputEvent::Kind::MouseDown:
        s.buttons.insert(e.button);
        s.buttonsDown.insert(e.button);
        if (e.button == kLeftButton && !s.captured && !s.mousePointerDown) {
            s.mousePointerDown = true;
            queue(PointerAction::Kind::Down, kMousePointerId, e.position);
        }
        break;
    case InputEvent::Kind::MouseUp:
        s.buttons.erase(e.button);
        s.buttonsUp.insert(e.button);
        // An Up is queued only to match an earlier Down. If capture began during the press,
        // setMouseCaptured has already queued it.
        if (e.button == kLeftButton && s.mousePointerDown) {
            s.mousePointerDown = false;
            queue(PointerAction::Kind::Up, kMousePointerId, e.position);
        }
        break;
    default:
        break;
    }
}

void applyPad(const InputEvent& e) {
    InputState& s = state();
    if (e.kind == InputEvent::Kind::PadRemoved) {
        auto it = s.pads.find(e.pad);
        if (it == s.pads.end())
            return;
        // A removed pad's held buttons are reported as released, since erasing its entry also
        // drops them from the held state.
        s.padButtonsUp.insert(it->second.held.begin(), it->second.held.end());
        s.pads.erase(it);
        return;
    }
    // An event of a pad not seen being added (a recording cut short at its start) adds it.
    PadState& pad = s.pads[e.pad];
    switch (e.kind) {
    case InputEvent::Kind::PadButtonDown:
        pad.held.insert(e.padButton);
        s.padButtonsDown.insert(e.padButton);
        break;
    case InputEvent::Kind::PadButtonUp:
        pad.held.erase(e.padButton);
        s.padButtonsUp.insert(e.padButton);
        break;
    case InputEvent::Kind::PadAxis:
        pad.axes[static_cast<size_t>(e.axis)] = e.value;
        break;
    default:
        break;
    }
}

} // namespace

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

Vec2 Input::mousePosition() {
    return state().mousePosition;
}

Vec2 Input::mouseDelta() {
    return state().mouseDelta;
}

bool Input::mouseButton(int button) {
    return state().buttons.count(button) > 0;
}

bool Input::mouseButtonDown(int button) {
    return state().buttonsDown.count(button) > 0;
}

bool Input::mouseButtonUp(int button) {
    return state().buttonsUp.count(button) > 0;
}

bool Input::key(Key key) {
    // A tap shorter than a frame (down and up between two frames) counts as held for the frame
    // it arrived in, so it is never lost on a slow machine.
    const InputState& s = state();
    return s.keys.count(key) > 0 || s.keysDown.count(key) > 0;
}

bool Input::keyDown(Key key) {
    return state().keysDown.count(key) > 0;
}

bool Input::keyUp(Key key) {
    return state().keysUp.count(key) > 0;
}

bool Input::quitRequested() {
    return state().quit;
}

bool Input::inBackground() {
    return state().background;
}

bool Input::gamepadConnected() {
    return !state().pads.empty();
}

// The value furthest from zero among the pads wins, sign included: 0.3 and -0.8 give -0.8. On a
// tie the pad with the lower number is kept, and with no pads the result is 0.
float Input::gamepadAxis(GamepadAxis axis) {
    float value = 0;
    for (const auto& [id, pad] : state().pads) {
        const float v = pad.axes[static_cast<size_t>(axis)];
        if (std::abs(v) > std::abs(value))
            value = v;
    }
    return value;
}

bool Input::gamepadButton(GamepadButton button) {
    const InputState& s = state();
    // As with key, a tap that began and ended within the frame still counts as held.
    if (s.padButtonsDown.count(button) > 0)
        return true;
    for (const auto& [id, pad] : s.pads)
        if (pad.held.count(button) > 0)
            return true;
    return false;
}

bool Input::gamepadButtonDown(GamepadButton button) {
    return state().padButtonsDown.count(button) > 0;
}

bool Input::gamepadButtonUp(GamepadButton button) {
    return state().padButtonsUp.count(button) > 0;
}

// Call before applying the frame's events; called after them, it would wipe their down and up
// changes before anyone read them.
void Input::beginFrame() {
    InputState& s = state();
    // Only free places at the end are removed, because an index is a pointer id and closing a gap
    // would renumber held touches. With held = {true, false, false}, places 2 and 1 go and place 0
    // stays.
    while (!s.held.empty() && !s.held.back()) {
        s.held.pop_back();
        s.touches.pop_back();
        s.freePlaces.erase(s.held.size());
    }
    for (size_t i = 0; i < s.touches.size(); ++i) {
        s.touches[i].deltaPosition = Vec2(0);
        // A free place below a held one keeps its Ended phase until it is reused or reaches the
        // end of the list.
        if (s.held[i])
            s.touches[i].phase = TouchPhase::Stationary;
    }
    s.mouseDelta = Vec2(0);
    s.buttonsDown.clear();
    s.buttonsUp.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    s.padButtonsDown.clear();
    s.padButtonsUp.clear();
}

void Input::apply(const InputEvent& e) {
    InputState& s = state();
    switch (e.kind) {
    case InputEvent::Kind::Resize:
        Screen::setSize(e.position);
        break;
    case InputEvent::Kind::FingerDown:
    case InputEvent::Kind::FingerMove:
    case InputEvent::Kind::FingerUp:
        applyFinger(e);
        break;
    case InputEvent::Kind::MouseMove:
    case InputEvent::Kind::MouseDown:
    case InputEvent::Kind::MouseUp:
        applyMouse(e);
        break;
    case InputEvent::Kind::KeyDown:
        s.keys.insert(e.key);
        s.keysDown.insert(e.key);
        break;
    case InputEvent::Kind::KeyUp:
        // The key stays in keysDown, which is what lets key() report a tap shorter than a frame.
        s.keys.erase(e.key);
        s.keysUp.insert(e.key);
        break;
    case InputEvent::Kind::Quit:
        s.quit = true;
        break;
    case InputEvent::Kind::PadAdded:
        // A pad that is already known keeps its axes and held buttons.
        s.pads.try_emplace(e.pad);
        break;
    case InputEvent::Kind::PadRemoved:
    case InputEvent::Kind::PadButtonDown:
    case InputEvent::Kind::PadButtonUp:
    case InputEvent::Kind::PadAxis:
        applyPad(e);
        break;
    case InputEvent::Kind::Background:
    case InputEvent::Kind::Foreground:
        // A repeat of the current state is dropped, so the queue gets an event only when the state
        // really changes.
        if (s.background == (e.kind == InputEvent::Kind::Background))
            break;
        s.background = !s.background;
        s.appEvents.push_back(e.kind);
        break;
    case InputEvent::Kind::LowMemory:
    case InputEvent::Kind::Terminate:
        s.appEvents.push_back(e.kind);
        break;
    }
}

// Clears everything, queues included, except the capture handler, which is moved out first and put
// back because it is a connection and not input.
void Input::reset() {
    auto handler = std::move(state().captureHandler);
    state() = InputState{};
    state().captureHandler = std::move(handler);
}

// Returns the actions in the order they arrived and leaves the queue empty, so each is handed out
// once.
std::vector<PointerAction> Input::takePointerActions() {
    return std::exchange(state().actions, {});
}

std::vector<InputEvent::Kind> Input::takeAppEvents() {
    return std::exchange(state().appEvents, {});
}

bool Input::hasAppEvents() {
    return !state().appEvents.empty();
}

// The returned place is the id to pass to moveVirtualTouch and releaseVirtualTouch.
int Input::pressVirtualTouch(Vec2 position) {
    return takeSlot(position, true);
}

void Input::moveVirtualTouch(int pointerId, Vec2 position) {
    // Ids that are no longer held, or that belong to a real finger, are ignored.
    if (isHeld(pointerId) && state().touches[static_cast<size_t>(pointerId)].isVirtual)
        moveSlot(pointerId, position);
}

void Input::releaseVirtualTouch(int pointerId) {
    // Ends the touch where it last was, so the release adds no movement.
    if (isHeld(pointerId) && state().touches[static_cast<size_t>(pointerId)].isVirtual)
        releaseSlot(pointerId, state().touches[static_cast<size_t>(pointerId)].position);
}

void Input::setMouseCaptured(bool captured) {
    InputState& s = state();
    if (s.captured == captured)
        return;
    s.captured = captured;
    // Capture ends a UI press under way at the last known mouse position, so the control under it
    // is not left pressed.
    if (captured && s.mousePointerDown) {
        s.mousePointerDown = false;
        queue(PointerAction::Kind::Up, kMousePointerId, s.mousePosition);
    }
    // Runs last, and only on a change, so a handler that asks mouseCaptured() gets the new value.
    if (s.captureHandler)
        s.captureHandler(captured);
}

bool Input::mouseCaptured() {
    return state().captured;
}

// The handler is not told the current state when set; it hears of the next change. An empty
// function turns the calls off.
void Input::setMouseCaptureHandler(std::function<void(bool)> handler) {
    state().captureHandler = std::move(handler);
}

} // namespace nf
