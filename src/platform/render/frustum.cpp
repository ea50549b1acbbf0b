/*
 * Extracts the planes of a view volume from a matrix and tests bounding spheres against them.
 */
#include "platform/render/frustum.h"

namespace nf {

Frustum Frustum::fromMatrix(const Mat4& m) {
    // glm indexes columns, so the transpose makes rows[i] a row. The clip condition -w <= x then
    // reads row 3 + row 0 >= 0.
    const Mat4 rows = glm::transpose(m);
    Frustum f;
    for (int axis = 0; axis < 3; ++axis) {
        f.planes[static_cast<size_t>(axis * 2)] = rows[3] + rows[axis];
        f.planes[static_cast<size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
    // Unit normals make the plane sum a distance that can be compared with a radius.
    for (Vec4& plane : f.planes)
        plane /= glm::length(Vec3(plane));
    return f;
}

bool Frustum::intersectsSphere(Vec3 center, float radius) const {
    for (const Vec4& plane : planes)
        if (glm::dot(Vec3(plane), center) + plane.w < -radius)
            return false;
    return true;
}

} // namespace nf
