#pragma once
// A box around the collider's centre, aligned with its object's axes.
#include "platform/physics/collider.h"

namespace nf {

class BoxCollider : public Collider {
public:
    Vec3 size{1}; // [Units: m] [Limit: > 0] edge lengths before the object's scale

    void appendWorldTriangles(std::vector<Vec3>& vertices,
                              std::vector<int>& indices) const override;

private:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convexOnly) const override;
};

} // namespace nf
