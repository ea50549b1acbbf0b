#pragma once
// A collider made of triangles: listed in the scene (`vertices`, `triangles`) or taken from a
// named TriangleMesh asset (`mesh`, which wins when set). On a dynamic body, or with `convex`,
// it collides as the convex hull of its vertices; otherwise as the triangles themselves (level
// geometry, kinematic bodies).
#include "platform/physics/collider.h"
#include "platform/physics/triangle_mesh.h"

#include <memory>

namespace nf {

class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices; // [Units: m] in the object's own axes, before `center`
    std::vector<int> triangles; // three indices per triangle into `vertices`
    std::shared_ptr<TriangleMesh> mesh;
    bool convex = false;

    void appendWorldTriangles(std::vector<Vec3>& vertices,
                              std::vector<int>& indices) const override;

private:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convexOnly) const override;
    const std::vector<Vec3>& sourceVertices() const;
    // The source triangles whose three indices are all in range.
    std::vector<int> validTriangles() const;
};

} // namespace nf
