/*
 * Exposes a body's settings as named fields and turns calls on the component into work on its
 * Bullet body. Joining the world on enable is what makes a proxy available; without one, reads
 * give zero and changes are dropped. Velocities go straight to Bullet, while forces and torques
 * add up in the proxy until the next step.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/reflect/registry.h"
#include "platform/render/enum_field.h"
#include "platform/scene/scene.h"

#include <array>

namespace nf {

constexpr std::array<std::pair<std::string_view, CollisionDetectionMode>, 2> kDetectionNames{{
    {"discrete", CollisionDetectionMode::Discrete},
    {"continuous", CollisionDetectionMode::Continuous},
}};
// Must stay above the field list below: a template cannot be specialised after its first implicit
// use.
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

// The Bullet body when velocities can be set on it: in a world and not kinematic.
btRigidBody* movable(BodyProxy* proxy) {
    if (!proxy || proxy->body->isStaticOrKinematicObject())
        return nullptr;
    // Forced activation also restarts Bullet's sleep timer; a body left asleep would not move with
    // its new velocity.
    proxy->body->activate(true);
    return proxy->body.get();
}

// Sums are kept per mode because mass and step come in later: Force calls of 3 and 4 N leave 7 N,
// which at 2 kg and a 0.02 s step adds 0.07 m/s.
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

void Rigidbody::onEnable() {
    gameObject().scene().system<PhysicsWorld>().addBody(*this);
}

void Rigidbody::onDisable() {
    if (world_)
        world_->removeBody(*this);
}

// Pushes still waiting for the next step are not included.
Vec3 Rigidbody::velocity() const {
    return proxy_ ? toVec3(proxy_->body->getLinearVelocity()) : Vec3(0);
}

void Rigidbody::setVelocity(Vec3 v) {
    if (btRigidBody* b = movable(proxy_))
        b->setLinearVelocity(toBt(v));
}

Vec3 Rigidbody::angularVelocity() const {
    return proxy_ ? toVec3(proxy_->body->getAngularVelocity()) : Vec3(0);
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    // Bullet stores this velocity unmasked, so the factor is applied here: (1, 2, 3) with factor
    // (1, 0, 1) becomes (1, 0, 3).
    if (btRigidBody* b = movable(proxy_))
        b->setAngularVelocity(toBt(w) * b->getAngularFactor());
}

void Rigidbody::wakeUp() {
    // Called only for its side effect of activating the body.
    movable(proxy_);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (proxy_)
        add(proxy_->linear, force, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (proxy_)
        add(proxy_->angular, torque, mode);
}

} // namespace nf
