/*
 * Supplies a capsule as world triangles and as a Bullet shape, both taking the cylinder between
 * the caps from the end-to-end height.
 */
#include "platform/physics/capsule_collider.h"

#include "platform/physics/shape_triangles.h"
#include "platform/reflect/registry.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

namespace nf {

NF_COMPONENT(CapsuleCollider) {
    t.base<Collider>();
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
    t.field("direction", &CapsuleCollider::direction);
}

int CapsuleCollider::axis() const {
    return std::clamp(direction, 0, 2);
}

void CapsuleCollider::appendWorldTriangles(std::vector<Vec3>& vertices,
                                           std::vector<int>& indices) const {
    const size_t from = vertices.size();
    // Half the cylinder, before scaling: height 2 and radius 0.5 give 0.5.
    appendCapsuleTriangles(radius, std::max(0.0f, height * 0.5f - radius), axis(), vertices,
                           indices);
    moveToWorld(vertices, from);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 scale, bool) const {
    const int along = axis();
    const Vec3 s = glm::abs(scale);
    // The section must stay round, so the larger scale across the axis counts. Along y, radius 0.5
    // and height 2 at scale (3, 1, 2) give r 1.5 and cylinder max(0, 2 - 3) = 0.
    const float r = radius * std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
    const float cylinder = std::max(0.0f, height * s[along] - 2 * r);
    if (along == 0)
        return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (along == 2)
        return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

} // namespace nf
