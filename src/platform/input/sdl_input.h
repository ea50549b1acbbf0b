#pragma once
// SDL window events to InputEvents, and the app's once-a-frame hand-off of the event queue.
// SDL gives the mouse in window coordinates (y down) and fingers as fractions of the touch
// surface; both become pixels of the drawing surface with the origin bottom-left and y up.
// Mouse events that SDL makes up from touches, and touches it makes up from the mouse, are
// dropped: each finger and the mouse arrive once. Game controllers come through SDL's game
// controller interface (the app starts it with SDL_INIT_GAMECONTROLLER): each one SDL announces
// is opened, and arrives as PadAdded with its number; its sticks become [-1, 1] with y up and
// its triggers [0, 1].
#include "platform/core/math.h"
#include "platform/input/input_event.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>
#include <cstdint>
#include <optional>

namespace nf {

class InputRecorder;

struct WindowMetrics {
    Vec2 windowSize{1};   // [Units: SDL window coordinates] what mouse events are given in
    Vec2 drawableSize{1}; // [Units: px] the drawing surface (larger on high-density screens)
};
WindowMetrics windowMetrics(SDL_Window* window);

// The event in the game's terms, or none for an event the game does not use. A controller's
// arrival is none here: it has no number until pumpSdlEvents opens it.
std::optional<InputEvent> translateSdlEvent(const SDL_Event& event, const WindowMetrics& metrics);

// Takes every pending SDL event: each one the game uses is recorded (with a recorder) and
// applied to Input. A change of the drawing surface's size since the last call comes first,
// as a Resize. Call it after Input::beginFrame; `frame` is the engine frame about to run.
void pumpSdlEvents(SDL_Window* window, InputRecorder* recorder, std::int64_t frame);

// What the app installs with Input::setMouseCaptureHandler: SDL's relative mouse mode.
void setSdlMouseCaptured(bool captured);

} // namespace nf
