#pragma once
// The six planes of a view volume, for culling by bounding sphere.
#include "platform/core/math.h"

#include <array>

namespace nf {

struct Frustum {
    // (normal, offset) with unit normals pointing inwards: inside where dot(n, p) + offset >= 0.
    std::array<Vec4, 6> planes{};

    // From a world-to-clip matrix in OpenGL's clip space (-w to w on every axis).
    static Frustum fromMatrix(const Mat4& worldToClip);
    // True unless the sphere lies wholly outside one of the planes.
    bool intersectsSphere(Vec3 center, float radius) const;
};

} // namespace nf
