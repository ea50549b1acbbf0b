/*
 * Builds the ball twice over: as triangles, from a capsule with no straight part, and as a Bullet
 * sphere.
 */
#include "platform/physics/sphere_collider.h"

#include "platform/physics/shape_triangles.h"
#include "platform/reflect/registry.h"

#include <btBulletCollisionCommon.h>

namespace nf {

NF_COMPONENT(SphereCollider) {
    t.base<Collider>();
    t.field("radius", &SphereCollider::radius);
}

void SphereCollider::appendWorldTriangles(std::vector<Vec3>& vertices,
                                          std::vector<int>& indices) const {
    const size_t from = vertices.size();
    appendCapsuleTriangles(radius, 0, 1, vertices, indices);
    moveToWorld(vertices, from);
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale, bool) const {
    // Mirroring makes a scale negative, so only its size counts: radius 0.5 under (-3, 1, 2) gives
    // 1.5.
    const Vec3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}

} // namespace nf
