#pragma once
// The navigation mesh build settings of a scene, set in its scene file. The first active one
// in the scene is used when the scene's mesh is built; without one, the world's own settings.
#include "platform/navigation/nav_build_settings.h"
#include "platform/scene/component.h"

namespace nf {

class NavMeshSettings : public Component, public NavBuildSettings {};

} // namespace nf
