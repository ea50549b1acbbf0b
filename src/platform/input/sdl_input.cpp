/*
 * Drains SDL's event queue, translates each event into the game's terms and passes it to the
 * recorder, if there is one, and then to Input, so a recording holds the events Input was given.
 * Translating needs just the event and the window's two sizes, which turn SDL's window units with
 * y down into surface pixels with y up. Opening and closing controllers is left to the pump,
 * because SDL reports buttons and axes only for opened ones. What has to last between calls is
 * held by Input, Screen and SDL.
 */
#include "platform/input/sdl_input.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_recorder.h"
#include "platform/input/screen.h"
#include "platform/input/sdl_keys.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>
#include <algorithm>
#include <string>

namespace nf {
namespace {

using Kind = InputEvent::Kind;

// SDL gives a finger's place as fractions of the window from its top-left corner. On a 1920 x 1080
// surface (0.25, 0.25) becomes (480, 810).
InputEvent fingerEvent(Kind kind, const SDL_TouchFingerEvent& f, const WindowMetrics& m) {
    InputEvent e;
    e.kind = kind;
    e.finger = static_cast<std::int64_t>(f.fingerId);
    e.position = {f.x * m.drawableSize.x, (1 - f.y) * m.drawableSize.y};
    return e;
}

// On a high-density display the surface has more pixels than the window has units: 1600 x 1200
// pixels in an 800 x 600 window give a scale of 2. The lower bound of 1 keeps a window of size
// zero from dividing by zero.
Vec2 pixelsPerWindowUnit(const WindowMetrics& m) {
    return m.drawableSize / glm::max(m.windowSize, Vec2(1));
}

// With that scale of 2 and a surface 1200 high, the mouse at (100, 50) becomes (200, 1100).
Vec2 mousePixels(int x, int y, const WindowMetrics& m) {
    const Vec2 scale = pixelsPerWindowUnit(m);
    return {static_cast<float>(x) * scale.x, m.drawableSize.y - static_cast<float>(y) * scale.y};
}

constexpr float kAxisRange = 32767; // SDL's axis values run from -32768 to 32767

// Dividing by 32767 puts -32768 just below -1, hence the clamp; parseInputEvent refuses values
// outside the range, so a recording would not load without it. A stick pushed fully up is -32768
// in SDL and comes out as 1.
float axisValue(GamepadAxis axis, Sint16 raw) {
    const float value = std::max(static_cast<float>(raw) / kAxisRange, -1.0f);
    switch (axis) {
    case GamepadAxis::LeftY:
    case GamepadAxis::RightY:
        return -value; // SDL's y runs down
    case GamepadAxis::LeftTrigger:
    case GamepadAxis::RightTrigger:
        return std::max(value, 0.0f);
    default:
        return value;
    }
}

// A newly plugged-in controller is not handled here, because it has to be opened before it has the
// number that events carry.
std::optional<InputEvent> padEvent(const SDL_Event& event) {
    InputEvent e;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEREMOVED:
        e.kind = Kind::PadRemoved;
        e.pad = event.cdevice.which;
        return e;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL's number is cast straight to GamepadButton, so the enum must keep SDL's order, and
        // this check keeps the cast within it. The axes below work the same way.
        if (event.cbutton.button >= kGamepadButtonCount)
            return std::nullopt; // the extra buttons of some pads: no game use
        e.kind = event.type == SDL_CONTROLLERBUTTONDOWN ? Kind::PadButtonDown : Kind::PadButtonUp;
        e.pad = event.cbutton.which;
        e.padButton = static_cast<GamepadButton>(event.cbutton.button);
        return e;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis >= kGamepadAxisCount)
            return std::nullopt;
        e.kind = Kind::PadAxis;
        e.pad = event.caxis.which;
        e.axis = static_cast<GamepadAxis>(event.caxis.axis);
        e.value = axisValue(e.axis, event.caxis.value);
        return e;
    default:
        return std::nullopt;
    }
}

std::optional<Kind> appEventKind(const SDL_Event& event) {
    // A desktop's window minimised or hidden is the app in the background, as on a phone.
    if (event.type == SDL_WINDOWEVENT)
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return Kind::Background;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            return Kind::Foreground;
        default:
            return std::nullopt;
        }
    // A phone says "will" and then "did"; the first is answered, the second changes nothing.
    switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        return Kind::Background;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return Kind::Foreground;
    case SDL_APP_LOWMEMORY:
        return Kind::LowMemory;
    case SDL_APP_TERMINATING:
        return Kind::Terminate;
    default:
        return std::nullopt;
    }
}

// What the system did to the app, as an event; none for the other events.
std::optional<InputEvent> appEvent(const SDL_Event& event) {
    if (const auto kind = appEventKind(event))
        return InputEvent{.kind = *kind};
    return std::nullopt;
}

// Opens the controller SDL announced at `deviceIndex`, so that its events come; its number
// from then on, or none when it cannot be opened.
std::optional<int> openGamepad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad)
        return std::nullopt;
    // The device index is only a place in SDL's current list and can shift as controllers come and
    // go. The instance id stays with the controller, and later events name it by that.
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

void closeGamepad(int pad) {
    // A controller that could not be opened is not found here, so its removal closes nothing.
    if (SDL_GameController* open = SDL_GameControllerFromInstanceID(pad))
        SDL_GameControllerClose(open);
}

} // namespace

// Without a window the metrics keep their defaults.
WindowMetrics windowMetrics(SDL_Window* window) {
    WindowMetrics m;
    if (!window)
        return m;
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // Taking the window's own size makes the scale 1, so positions pass through unscaled.
    if (pw <= 0 || ph <= 0) { // not a GL window
        pw = w;
        ph = h;
    }
    m.windowSize = {static_cast<float>(w), static_cast<float>(h)};
    m.drawableSize = {static_cast<float>(pw), static_cast<float>(ph)};
    return m;
}

std::optional<InputEvent> translateSdlEvent(const SDL_Event& event, const WindowMetrics& m) {
    InputEvent e;
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL can make touch events out of the mouse and mouse events out of touches. Dropping the
        // made-up ones, here and in the mouse cases below, keeps one press from arriving twice.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
            return std::nullopt;
        return fingerEvent(event.type == SDL_FINGERDOWN     ? Kind::FingerDown
                           : event.type == SDL_FINGERMOTION ? Kind::FingerMove
                                                            : Kind::FingerUp,
                           event.tfinger, m);
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        const Vec2 scale = pixelsPerWindowUnit(m);
        e.kind = Kind::MouseMove;
        e.position = mousePixels(event.motion.x, event.motion.y, m);
        // A motion has no origin, so only its sign flips: 5 units down at a scale of 2 is a delta
        // y of -10.
        e.delta = {static_cast<float>(event.motion.xrel) * scale.x,
                   -static_cast<float>(event.motion.yrel) * scale.y};
        return e;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        e.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
        e.button = event.button.button;
        e.position = mousePixels(event.button.x, event.button.y, m);
        return e;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat)
            return std::nullopt;
        e.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
        e.key = keyOf(event.key.keysym.scancode);
        return e;
    case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED)
            return appEvent(event);
        e.kind = Kind::Resize;
        // SDL reports the new size in window units, so it is scaled to pixels. The metrics must
        // already be those of the resized window, or the scale would be the old one.
        e.position =
            Vec2(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)) *
            pixelsPerWindowUnit(m);
        return e;
    case SDL_QUIT:
        e.kind = Kind::Quit;
        return e;
    default:
        if (auto app = appEvent(event))
            return app;
        return padEvent(event);
    }
}

void pumpSdlEvents(SDL_Window* window, InputRecorder* recorder, std::int64_t frame) {
    auto take = [recorder, frame](const InputEvent& e) {
        // Going where the app already is (a window shown at its start, restored from being
        // maximised, minimised and then hidden) is no event, so it is not recorded either.
        if ((e.kind == InputEvent::Kind::Background && Input::inBackground()) ||
            (e.kind == InputEvent::Kind::Foreground && !Input::inBackground()))
            return;
        // Recording comes first, so when it throws the event is not applied either.
        if (recorder)
            recorder->record(frame, e);
        Input::apply(e);
    };
    WindowMetrics metrics = windowMetrics(window);
    // Brings Input the surface size even when SDL queued no size event, as for a window just
    // opened, and before any event of this frame. It goes through take, so the recording holds it
    // too.
    if (window && metrics.drawableSize != Screen::size())
        take(InputEvent{.kind = InputEvent::Kind::Resize, .position = metrics.drawableSize});
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The sizes are read again before this event is translated, so that it and those after it
        // use the new scale.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            metrics = windowMetrics(window);
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            if (const auto pad = openGamepad(event.cdevice.which))
                take(InputEvent{.kind = InputEvent::Kind::PadAdded, .pad = *pad});
            else
                logWarning(std::string("cannot open a game controller: ") + SDL_GetError());
            continue;
        }
        if (const auto e = translateSdlEvent(event, metrics))
            take(*e);
        // Here the event carries the instance id, the number openGamepad returned, whereas the
        // added event above carries a device index.
        if (event.type == SDL_CONTROLLERDEVICEREMOVED)
            closeGamepad(event.cdevice.which);
    }
}

void setSdlMouseCaptured(bool captured) {
    // In relative mode SDL hides the cursor and keeps reporting motion when it would have stopped
    // at the window's edge.
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

} // namespace nf
