#pragma once
// The ears of the player: sounds with a place (AudioSource::spatial) are heard from the object
// that carries the first active AudioListener, usually the camera the player looks through.
// With none active, the camera that draws last to the screen (the highest depth) hears; with no
// such camera either, the world's origin facing +z does. No scene fields.
#include "platform/audio/sound_place.h"
#include "platform/scene/component.h"

namespace nf {

class Engine;

class AudioListener : public Component {};

// Where the engine's listener is now. The search for a listener runs at most once a frame, and
// a found one is kept while it stays active, so the many sources of a world may ask every frame.
ListenerPose currentListener(Engine& engine);

} // namespace nf
