#pragma once
// A ball around the collider's centre. Under an uneven scale it takes the largest axis.
#include "platform/physics/collider.h"

namespace nf {

class SphereCollider : public Collider {
public:
    float radius = 0.5f; // [Units: m] [Limit: > 0] before the object's scale

    void appendWorldTriangles(std::vector<Vec3>& vertices,
                              std::vector<int>& indices) const override;

private:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convexOnly) const override;
};

} // namespace nf
