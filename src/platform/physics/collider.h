#pragma once
// Base of every collision shape on a scene object. A collider belongs to the nearest enabled
// Rigidbody on its object or above it (several colliders of one body form one compound shape);
// with no body above it, it is static level geometry. A trigger collides with nothing and reports
// every collider that comes to overlap it, and leaves it, through onTriggerEnter and
// onTriggerExit: colliders of bodies always, colliders without a body when code moved one of the
// two into the other (a zone placed over the terrain does not report the terrain).
// Shape fields (isTrigger, center, size, radius, mesh, ...) are read when the collider joins
// the physics world: on enable, and again when its object's scale changes.
#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <memory>
#include <vector>

class btCollisionShape;

namespace nf {

class Rigidbody;
class PhysicsWorld;
struct ColliderProxy;
struct ProxyAccess;

class Collider : public Component {
public:
    bool isTrigger = false; // reports entering colliders through onTriggerEnter, no contact
    Vec3 center{0};         // [Units: m] offset of the shape in the object's own axes

    // The nearest enabled body on this object or above it, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // Level geometry that never moves by physics: no non-kinematic body above it, not a trigger.
    bool isStaticGeometry() const;
    // Appends this shape as world-space triangles, three indices each into `vertices`; earlier
    // contents stay, so several colliders can fill one list. Winding: for triangle (a, b, c),
    // cross(b - a, c - a) points out of the solid (up, for ground).
    virtual void appendWorldTriangles(std::vector<Vec3>& vertices,
                                      std::vector<int>& indices) const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // Moves vertices[from..] from shape space (relative to `center`, in the object's own axes)
    // into world space.
    void moveToWorld(std::vector<Vec3>& vertices, size_t from) const;

private:
    friend struct ProxyAccess;
    // The Bullet shape around `center` (not including it), with `scale` (the object's lossy
    // scale) applied; `convexOnly` when it rides on a dynamic body, which Bullet can only move
    // with convex shapes. Null when there is nothing to collide with (an empty mesh).
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convexOnly) const = 0;
    // Where the Bullet shape's own origin lies, relative to `center`, in the object's unscaled
    // axes (a height field's shape is centred on its bounds).
    virtual Vec3 shapeOrigin() const { return Vec3(0); }

    PhysicsWorld* world_ = nullptr;
    ColliderProxy* proxy_ = nullptr;
};

} // namespace nf
