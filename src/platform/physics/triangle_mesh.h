#pragma once
// A triangle list shared as a named asset, for mesh colliders that name their geometry instead
// of listing it in the scene file.
#include "platform/core/math.h"

#include <vector>

namespace nf {

struct TriangleMesh {
    std::vector<Vec3> vertices; // [Units: m] in the object's own axes
    std::vector<int> indices;   // three per triangle, into `vertices`
};

} // namespace nf
