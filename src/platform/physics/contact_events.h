#pragma once
// Contacts and trigger overlaps that began in the last physics step, found by comparing the
// collider pairs that touch after the step with those that touched after the one before.
#include "platform/core/math.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/object.h"

#include <vector>

namespace nf {

struct ContactEvent {
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;     // null for static colliders
    bool trigger = false;            // either side is a trigger
    Vec3 point{0};                   // [Units: m] deepest contact, midway between the surfaces
    Vec3 normalTowardsA{0};          // unit
    Vec3 velocityA{0}, velocityB{0}; // [Units: m/s] before the step
};

// Updates the world's list of touching pairs and returns the pairs new to it, deepest contact
// first within each pair, pairs in (smaller id, larger id) order.
std::vector<ContactEvent> collectContactEvents(PhysicsWorld::Impl& im);
// Calls onCollisionEnter or onTriggerEnter on both sides; a handler may change the scene.
void dispatchContactEvents(const std::vector<ContactEvent>& events);

} // namespace nf
