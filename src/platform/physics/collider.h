#pragma once
// Base of every collision shape on a scene object. A collider belongs to the nearest Rigidbody on
// its object or above it (several colliders of one body form a compound shape); with no body
// above it, it is static level geometry. A trigger reports what enters it instead of colliding.
#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <memory>
#include <vector>

class btCollisionShape;

namespace nf {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false; // reports entering colliders through onTriggerEnter, no contact
    Vec3 center{0};         // [Units: m] offset of the shape in the object's own axes

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // Level geometry that never moves by physics: no non-kinematic body above it, not a trigger.
    bool isStaticGeometry() const;
    // Appends this shape as world-space triangles, three indices each into `vertices`; earlier
    // contents stay, so several colliders can fill one list. Winding: for triangle (a, b, c),
    // cross(b - a, c - a) points out of the solid (up, for ground).
    virtual void appendWorldTriangles(std::vector<Vec3>& vertices,
                                      std::vector<int>& indices) const = 0;

    // The Bullet shape in the collider's object space (scale applied), centre included; null
    // when the collider has nothing to collide with (an empty mesh, a missing height field).
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;

    // The world this collider takes part in (null while inactive).
    PhysicsWorld* world() const { return world_; }

    void onEnable() override;
    void onDisable() override;

protected:
    // Object-space points (before `center`) to world space, with the object's full transform.
    Vec3 toWorld(Vec3 objectPoint) const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
};

} // namespace nf
