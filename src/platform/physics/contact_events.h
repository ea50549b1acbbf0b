#pragma once
// Contacts and trigger overlaps that began or ended in the last physics step, found by comparing
// the collider pairs that touch after the step with those that touched after the one before; and
// those that end because one side leaves the world.
#include "platform/core/math.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/object.h"

#include <vector>

namespace nf {

struct ContactEvent {
    bool exit = false; // the pair stopped touching; point and normal are then zero
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;     // null for static colliders
    bool trigger = false;            // either side is a trigger
    Vec3 point{0};                   // [Units: m] deepest contact, midway between the surfaces
    Vec3 normalTowardsA{0};          // unit
    Vec3 velocityA{0}, velocityB{0}; // [Units: m/s] before the step
};

// Updates the world's list of touching pairs and returns the pairs gone from it (exits), then
// those new to it (enters, with the deepest contact of each), each in (smaller id, larger id)
// order.
std::vector<ContactEvent> collectContactEvents(PhysicsWorld::Impl& im);
// Takes the pairs that name `leaving` out of the world's list, as exits.
std::vector<ContactEvent> takeTouchingPairs(PhysicsWorld::Impl& im, ColliderProxy& leaving);
// Calls onCollisionEnter/Exit or onTriggerEnter/Exit on both sides; a handler may change the
// scene. Components in a scene that is being unloaded hear nothing.
void dispatchContactEvents(const std::vector<ContactEvent>& events);

} // namespace nf
