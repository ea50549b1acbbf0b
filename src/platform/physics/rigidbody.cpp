/*
 * Routes velocities, forces and torques from game code to Bullet, by the body's state at the call.
 * While the body is enabled but has no proxy, requests queue in asked_, and onEnable replays them
 * through the same public setters. With a proxy, velocities go straight to the Bullet body, while
 * forces and torques add up in the proxy's Push records until the next step. A request made in any
 * other state is dropped.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/reflect/enum_field.h"
#include "platform/reflect/registry.h"
#include "platform/scene/scene.h"

#include <array>
#include <utility>

namespace nf {

constexpr std::array<std::pair<std::string_view, CollisionDetectionMode>, 2> kDetectionNames{{
    {"discrete", CollisionDetectionMode::Discrete},
    {"continuous", CollisionDetectionMode::Continuous},
}};
// The specialization has to stand before the field registrations below, which need it to convert
// the enum by its names.
template <>
struct FieldTraits<CollisionDetectionMode>
    : NamedEnumFieldTraits<CollisionDetectionMode, kDetectionNames> {};

constexpr std::array<std::pair<std::string_view, RigidbodyInterpolation>, 2> kInterpolationNames{{
    {"none", RigidbodyInterpolation::None},
    {"interpolate", RigidbodyInterpolation::Interpolate},
}};
template <>
struct FieldTraits<RigidbodyInterpolation>
    : NamedEnumFieldTraits<RigidbodyInterpolation, kInterpolationNames> {};

NF_COMPONENT(Rigidbody) {
    t.field("mass", &Rigidbody::mass);
    t.field("drag", &Rigidbody::drag);
    t.field("angularDrag", &Rigidbody::angularDrag);
    t.field("useGravity", &Rigidbody::useGravity);
    t.field("isKinematic", &Rigidbody::isKinematic);
    t.field("freezeRotationX", &Rigidbody::freezeRotationX);
    t.field("freezeRotationY", &Rigidbody::freezeRotationY);
    t.field("freezeRotationZ", &Rigidbody::freezeRotationZ);
    t.field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
    t.field("interpolation", &Rigidbody::interpolation);
}

namespace {

// The Bullet body when velocities can be set on it: in a world and not kinematic. The field
// decides, not Bullet's flags, which follow it only at the next tick: a body switched to dynamic
// takes a velocity set in the same frame, and a body that has just joined is not yet built.
btRigidBody* movable(BodyProxy* proxy) {
    if (!proxy || proxy->rigidbody->isKinematic)
        return nullptr;
    // Forced, because Bullet's flags may still say kinematic just after the field was switched,
    // and a plain activate would then do nothing.
    proxy->body->activate(true);
    return proxy->body.get();
}

// Each mode keeps its own sum, since mass and step enter each differently: forces of 10 and 5
// leave 15 in `force` and nothing in the other three.
void add(Push& push, Vec3 amount, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force:
        push.force += amount;
        break;
    case ForceMode::Acceleration:
        push.acceleration += amount;
        break;
    case ForceMode::Impulse:
        push.impulse += amount;
        break;
    case ForceMode::VelocityChange:
        push.velocityChange += amount;
        break;
    }
}

} // namespace

// Joining comes first: without a proxy the setters would queue each request again. The queue is
// emptied before the loop, so the loop walks a vector that no setter can change.
void Rigidbody::onEnable() {
    gameObject().scene().system<PhysicsWorld>().addBody(*this);
    for (const Asked& asked : std::exchange(asked_, {})) {
        switch (asked.kind) {
        case Asked::Kind::Velocity:
            setVelocity(asked.amount);
            break;
        case Asked::Kind::AngularVelocity:
            setAngularVelocity(asked.amount);
            break;
        case Asked::Kind::Force:
            addForce(asked.amount, asked.mode);
            break;
        case Asked::Kind::Torque:
            addTorque(asked.amount, asked.mode);
            break;
        }
    }
}

void Rigidbody::onDisable() {
    if (world_)
        world_->removeBody(*this);
}

// A disabled body has no proxy either, so the second test is what keeps requests to it out of the
// queue.
bool Rigidbody::waitingToJoin() const {
    return !proxy_ && isActiveAndEnabled();
}

// Only the first request of a batch registers the cleanup, so the emptiness test must precede the
// push_back. The callback holds a Ref because the body may be destroyed before the flush.
void Rigidbody::keep(Asked asked) {
    WorldLock& lock = gameObject().scene().worldLock();
    // At the flush, a body switched off since never joins: what it was asked goes with it.
    if (asked_.empty() && lock.locked())
        lock.apply([self = Ref<Rigidbody>(this)] {
            if (Rigidbody* rb = self.get(); rb && !rb->isActiveAndEnabled())
                rb->asked_.clear();
        });
    asked_.push_back(asked);
}

// Searches from the back because on replay a later velocity overwrites an earlier one: after
// (1,0,0) and then (0,2,0) it gives (0,2,0). Queued forces are not counted in.
Vec3 Rigidbody::lastAsked(Asked::Kind kind) const {
    for (auto it = asked_.rbegin(); it != asked_.rend(); ++it)
        if (it->kind == kind)
            return it->amount;
    return Vec3(0);
}

Vec3 Rigidbody::velocity() const {
    if (!proxy_)
        return lastAsked(Asked::Kind::Velocity);
    return toVec3(proxy_->body->getLinearVelocity());
}

void Rigidbody::setVelocity(Vec3 v) {
    if (waitingToJoin())
        keep({Asked::Kind::Velocity, v});
    else if (btRigidBody* b = movable(proxy_))
        b->setLinearVelocity(toBt(v));
}

Vec3 Rigidbody::angularVelocity() const {
    // The queue holds the value as asked, so frozen axes are masked here: (1,2,3) with Y frozen
    // reads (1,0,3), as setAngularVelocity would store it.
    if (!proxy_)
        return lastAsked(Asked::Kind::AngularVelocity) * toVec3(angularFactorOf(*this));
    return toVec3(proxy_->body->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (waitingToJoin())
        keep({Asked::Kind::AngularVelocity, w});
    else if (btRigidBody* b = movable(proxy_))
        b->setAngularVelocity(toBt(w) * angularFactorOf(*this));
}

void Rigidbody::wakeUp() {
    // Called for its side effect of activating the body; a kinematic body or one without a proxy
    // is left alone.
    movable(proxy_);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (waitingToJoin())
        keep({Asked::Kind::Force, force, mode});
    else if (proxy_)
        add(proxy_->linear, force, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (waitingToJoin())
        keep({Asked::Kind::Torque, torque, mode});
    else if (proxy_)
        add(proxy_->angular, torque, mode);
}

} // namespace nf
