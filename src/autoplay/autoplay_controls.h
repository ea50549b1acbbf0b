#pragma once
// Where the bot finds each control it clicks: the scene objects a finger would touch, by their
// paths in the shipped scenes (and the advert's close control, which the ad service owns). The
// bot presses them at the centre of their screen rectangles, as the desktop bindings do.
#include "autoplay/autoplay_decision.h"

namespace nf {
class Engine;
class GameObject;
} // namespace nf

namespace autoplay {

// The control's object in the engine's scenes, shown or not; null when the scene has none.
nf::GameObject* controlObject(nf::Engine& engine, Control control, int index);

// The engine's scene at `path` is shown.
bool shownAt(nf::Engine& engine, const char* path);

} // namespace autoplay
