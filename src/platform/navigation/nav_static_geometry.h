#pragma once
// The level geometry of a scene that its navigation mesh is built from.
#include "platform/navigation/nav_triangles.h"

namespace nf {

class Scene;

// The world triangles of every enabled static collider on an active object: not triggers, not
// on bodies that physics moves, and not on or under an object with a navigation agent (a walker
// is no obstacle to the ground it walks on).
NavBuildInput collectStaticGeometry(const Scene& scene);

} // namespace nf
