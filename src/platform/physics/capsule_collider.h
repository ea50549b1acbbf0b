#pragma once
// A capsule (a cylinder with half-sphere ends) around the collider's centre, along one of its
// object's axes.
#include "platform/physics/collider.h"

namespace nf {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f; // [Units: m] [Limit: > 0] before the object's scale
    float height = 2;    // [Units: m] end to end, caps included; below 2 x radius it is a ball
    int direction = 1;   // the axis it lies along: 0 x, 1 y, 2 z

    void appendWorldTriangles(std::vector<Vec3>& vertices,
                              std::vector<int>& indices) const override;

private:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convexOnly) const override;
    int axis() const;
};

} // namespace nf
