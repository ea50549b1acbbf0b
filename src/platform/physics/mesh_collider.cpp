/*
 * Turns a triangle list into a Bullet shape for collision or into world-space triangles for a
 * caller. Both paths read vertices and indices from the same source, the asset or the component's
 * own lists, and both first drop triangles with an index out of range, so bad scene data does not
 * read past the vertices.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/physics/bullet_convert.h"
#include "platform/physics/owned_shapes.h"
#include "platform/reflect/registry.h"

#include <btBulletCollisionCommon.h>

namespace nf {

NF_COMPONENT(MeshCollider) {
    t.base<Collider>();
    t.field("vertices", &MeshCollider::vertices);
    t.field("triangles", &MeshCollider::triangles);
    t.field("mesh", &MeshCollider::mesh);
    t.field("convex", &MeshCollider::convex);
}

const std::vector<Vec3>& MeshCollider::sourceVertices() const {
    return mesh ? mesh->vertices : vertices;
}

std::vector<int> MeshCollider::validTriangles() const {
    const std::vector<int>& source = mesh ? mesh->indices : triangles;
    const int count = static_cast<int>(sourceVertices().size());
    std::vector<int> valid;
    // One or two indices left over at the end are ignored: of 7 indices, the loop reads 0 to 5.
    for (size_t i = 0; i + 2 < source.size(); i += 3) {
        const bool inRange = source[i] >= 0 && source[i] < count && source[i + 1] >= 0 &&
                             source[i + 1] < count && source[i + 2] >= 0 && source[i + 2] < count;
        if (inRange)
            valid.insert(valid.end(), {source[i], source[i + 1], source[i + 2]});
    }
    return valid;
}

void MeshCollider::appendWorldTriangles(std::vector<Vec3>& out, std::vector<int>& indices) const {
    const size_t from = out.size();
    // Indices are shifted past the vertices already in `out`: with 8 there, a source index 2
    // becomes 10.
    const int base = static_cast<int>(from);
    out.insert(out.end(), sourceVertices().begin(), sourceVertices().end());
    for (int i : validTriangles())
        indices.push_back(base + i);
    moveToWorld(out, from);
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 scale, bool convexOnly) const {
    std::vector<int> indices = validTriangles();
    if (indices.empty())
        return nullptr;
    if (convex || convexOnly) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The hull takes in vertices that no triangle uses too; `false` puts off the bounds update
        // until all points are in.
        for (Vec3 v : sourceVertices())
            hull->addPoint(toBt(v * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    std::vector<float> xyz;
    xyz.reserve(sourceVertices().size() * 3);
    for (Vec3 v : sourceVertices())
        xyz.insert(xyz.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
    return std::make_unique<OwnedTriangleMeshShape>(std::move(xyz), std::move(indices));
}

} // namespace nf
