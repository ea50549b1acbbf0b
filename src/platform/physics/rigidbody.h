#pragma once
// A body moved by the physics world: gravity, forces, contacts. Its colliders are those on its
// object and below it (down to the next Rigidbody). A kinematic body is moved only by code and
// pushes dynamic bodies out of its way. Code may also set a dynamic body's position through its
// transform; the world takes the new pose before the next physics step (a teleport).
// Field changes take effect at the next physics tick.
//
// A body made or switched on during a pass (the ticks, starts, contact events, delayed calls)
// joins its world at the flush after that pass. What code asks of it meanwhile (velocities,
// forces, torques) is kept and given to it as it joins, in the order asked, so a copy can be
// pushed the moment it is made; it is dropped if the body is switched off before it joins.
#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <vector>

namespace nf {

struct BodyProxy;
struct ProxyAccess;
class PhysicsWorld;

// How a body meets what lies in its way.
enum class CollisionDetectionMode {
    Discrete,   // at the end of each step only: a body that moves more than its own size in one
                // step may pass through thin walls
    Continuous, // also swept along its motion when it moves more than its own size in a step
};

// What the transform shows between physics ticks.
enum class RigidbodyInterpolation {
    None,        // the pose of the last tick
    Interpolate, // between the last two ticks' poses, by how far the frame is towards the next
};

enum class ForceMode {
    Force,          // continuous: over one physics step, velocity changes by F x step / mass
    Acceleration,   // continuous, ignoring mass: velocity changes by a x step
    Impulse,        // at once: velocity changes by F / mass
    VelocityChange, // at once, ignoring mass: velocity changes by the given vector
};

class Rigidbody : public Component {
public:
    float mass = 1;            // [Units: kg] [Limit: > 0]
    float drag = 0;            // [Units: 1/s] [Limit: >= 0] speed lost per second, as a fraction
    float angularDrag = 0.05f; // [Units: 1/s] [Limit: >= 0] turning speed lost per second
    bool useGravity = true;
    bool isKinematic = false;
    // Rotation about these world axes is not caused by contacts or torques.
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    // Interpolate for bodies a camera follows: drawn frames come more often than ticks. Only the
    // drawn pose moves; the world keeps the true one.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    // [Units: m/s] Zero while the body is not in a physics world (inactive); while it waits to
    // join, the last velocity set on it.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    // [Units: rad/s] about the axis of the vector.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 angularVelocity);

    // Every mode acts at the next physics step, with the mass the body has then; continuous
    // ones act over that step only. Kinematic and inactive bodies ignore them, and so do
    // velocities set on them (a body's `isKinematic` as it is now decides).
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // [Units: N m for Force] the same modes for turning.
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // Makes a resting body take part in the next steps again (resting bodies sleep until
    // something touches or pushes them).
    void wakeUp();

    // The world this body takes part in (null while inactive).
    PhysicsWorld* world() const { return world_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend struct ProxyAccess;
    // One thing asked of the body while it waits to join its world.
    struct Asked {
        enum class Kind { Velocity, AngularVelocity, Force, Torque };
        Kind kind;
        Vec3 amount;
        ForceMode mode = ForceMode::Force;
    };
    // Active and enabled, but not yet in its world.
    bool waitingToJoin() const;
    void keep(Asked asked);
    // The last amount of that kind asked while waiting, or zero.
    Vec3 lastAsked(Asked::Kind kind) const;

    PhysicsWorld* world_ = nullptr;
    BodyProxy* proxy_ = nullptr;
    std::vector<Asked> asked_; // in the order asked, while waiting to join
};

} // namespace nf
