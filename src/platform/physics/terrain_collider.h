#pragma once
// Ground from a height field asset (shared with the terrain's mesh). The field's grid is laid
// out in the object's own axes, its origin and heights offset by the collider's `center`. It is
// level geometry: on a dynamic body it collides with nothing.
#include "platform/core/height_field.h"
#include "platform/physics/collider.h"

#include <memory>

namespace nf {

class TerrainCollider : public Collider {
public:
    std::shared_ptr<HeightField> heightField; // null: nothing to collide with

    void appendWorldTriangles(std::vector<Vec3>& vertices,
                              std::vector<int>& indices) const override;

private:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convexOnly) const override;
    Vec3 shapeOrigin() const override;
    bool usable() const;

    // Half-way between the field's lowest and highest sample [Units: m], found once per field:
    // a field's heights are read when the collider joins, like every shape field.
    // Held so that a replaced field's address cannot come back as a new field's.
    mutable std::shared_ptr<const HeightField> boundsField_;
    mutable float middleHeight_ = 0;
};

} // namespace nf
