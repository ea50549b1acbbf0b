#pragma once
// The setup of an engine with the whole engine layer: the registry's component types, the
// physics world, the navigation (so every level gets its mesh while it loads, walkers or not
// yet: soldiers that come later find it made), the animators' poses, and in every scene its
// sound, its render and UI lists, its UI focus and its prefab templates. The game runs on it;
// so do the tests and tools that load scenes or use the components of the layer.
//
//   Engine engine{platformSetup()};
#include "platform/scene/engine_setup.h"

namespace nf {

EngineSetup platformSetup();

} // namespace nf
