#pragma once
// A triangle list in world space: vertices and three indices per triangle into them. The same
// shape describes what a navigation mesh is built from and the walkable surface it gives back.
// Winding: for triangle (a, b, c), cross(b - a, c - a) points up for ground that faces up.
#include "platform/core/math.h"

#include <vector>

namespace nf {

struct NavTriangles {
    std::vector<Vec3> vertices; // [Units: m] world space
    std::vector<int> indices;   // three per triangle, each in [0, vertices.size())

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// The level geometry a navigation mesh is built from.
using NavBuildInput = NavTriangles;
// The walkable surface of a built navigation mesh, as triangles.
using NavMeshTriangulation = NavTriangles;

} // namespace nf
