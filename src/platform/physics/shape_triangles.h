#pragma once
// Triangle lists of the simple collider shapes, in the shape's own space (around its centre),
// wound so that cross(b - a, c - a) points out of the solid.
#include "platform/core/math.h"

#include <vector>

namespace nf {

void appendBoxTriangles(Vec3 halfExtents, std::vector<Vec3>& vertices, std::vector<int>& indices);
// A capsule along `axis` (0 x, 1 y, 2 z): two half spheres of `radius` whose centres lie
// `halfCylinder` either side of the origin; a sphere when halfCylinder is 0.
void appendCapsuleTriangles(float radius, float halfCylinder, int axis, std::vector<Vec3>& vertices,
                            std::vector<int>& indices);

} // namespace nf
