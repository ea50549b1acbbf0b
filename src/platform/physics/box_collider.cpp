/*
 * Supplies a box both as world triangles and as a Bullet shape, each built from half the edge
 * lengths.
 */
#include "platform/physics/box_collider.h"

#include "platform/physics/bullet_convert.h"
#include "platform/physics/shape_triangles.h"
#include "platform/reflect/registry.h"

#include <btBulletCollisionCommon.h>

namespace nf {

NF_COMPONENT(BoxCollider) {
    t.base<Collider>();
    t.field("size", &BoxCollider::size);
}

void BoxCollider::appendWorldTriangles(std::vector<Vec3>& vertices,
                                       std::vector<int>& indices) const {
    const size_t from = vertices.size();
    appendBoxTriangles(size * 0.5f, vertices, indices);
    moveToWorld(vertices, from);
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale, bool) const {
    // abs keeps the extents positive under a mirroring scale: size 2 at scale -3 gives 3.
    return std::make_unique<btBoxShape>(toBt(glm::abs(size * scale) * 0.5f));
}

} // namespace nf
