#include "platform/input/sdl_input.h"

#include "platform/input/input.h"
#include "platform/input/input_recorder.h"
#include "platform/input/screen.h"
#include "platform/input/sdl_keys.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

namespace nf {
namespace {

using Kind = InputEvent::Kind;

InputEvent fingerEvent(Kind kind, const SDL_TouchFingerEvent& f, const WindowMetrics& m) {
    InputEvent e;
    e.kind = kind;
    e.finger = static_cast<std::int64_t>(f.fingerId);
    e.position = {f.x * m.drawableSize.x, (1 - f.y) * m.drawableSize.y};
    return e;
}

Vec2 pixelsPerWindowUnit(const WindowMetrics& m) {
    return m.drawableSize / glm::max(m.windowSize, Vec2(1));
}

Vec2 mousePixels(int x, int y, const WindowMetrics& m) {
    const Vec2 scale = pixelsPerWindowUnit(m);
    return {static_cast<float>(x) * scale.x, m.drawableSize.y - static_cast<float>(y) * scale.y};
}

} // namespace

WindowMetrics windowMetrics(SDL_Window* window) {
    WindowMetrics m;
    if (!window)
        return m;
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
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
            return std::nullopt;
        e.kind = Kind::Resize;
        e.position =
            Vec2(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)) *
            pixelsPerWindowUnit(m);
        return e;
    case SDL_QUIT:
        e.kind = Kind::Quit;
        return e;
    default:
        return std::nullopt;
    }
}

void pumpSdlEvents(SDL_Window* window, InputRecorder* recorder, std::int64_t frame) {
    auto take = [recorder, frame](const InputEvent& e) {
        if (recorder)
            recorder->record(frame, e);
        Input::apply(e);
    };
    WindowMetrics metrics = windowMetrics(window);
    if (window && metrics.drawableSize != Screen::size())
        take(InputEvent{.kind = InputEvent::Kind::Resize, .position = metrics.drawableSize});
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            metrics = windowMetrics(window);
        if (const auto e = translateSdlEvent(event, metrics))
            take(*e);
    }
}

void setSdlMouseCaptured(bool captured) {
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

} // namespace nf
