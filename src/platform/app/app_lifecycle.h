#pragma once
// How the app answers what the system does to it: a phone's home key or a call, or on a
// desktop the window minimised or hidden (see InputEvent::Kind). The main loop answers each
// event as Input lists it, before the frame's ticks, and runs no tick while in the background:
//   Background  every started component hears onApplicationPause(true) (the game pauses a
//               running game there, as its pause button does), then every voice is held and
//               the output silenced, then both stores are written out: the answer returns with
//               them on disk, as a phone may end the app without another word;
//   Foreground  the held voices play on from where they were, then every component hears
//               onApplicationPause(false); a paused game stays paused until the player resumes;
//   LowMemory   what can be made again is let go (the prefab files read, sounds and meshes that
//               nothing uses), said in one warning;
//   Terminate   both stores are written out and the engine asked to quit: the run ends as if
//               closed, with status 0.
#include "platform/input/input_event.h"

#include <functional>

namespace nf {

class Engine;

void answerAppEvent(Engine& engine, InputEvent::Kind event);

// Called with each event once it is answered, while the run waits for nothing else (tests look
// at that moment: the stores on disk, the sound held). One watcher; an empty one removes it.
void setAppEventWatcher(std::function<void(InputEvent::Kind)> watcher);

} // namespace nf
