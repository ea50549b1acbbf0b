#pragma once
// What a component learns when a contact of its object begins (Component::onCollisionEnter).
// Pointers stay valid for the duration of the call.
#include "platform/core/math.h"

namespace nf {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;     // the other side's collider
    GameObject* gameObject = nullptr; // the object of that collider
    Rigidbody* rigidbody = nullptr;   // the body it moves with; null for static geometry
    Vec3 point{0};                    // [Units: m] world position of the deepest contact
    Vec3 normal{0};                   // unit, pointing from the other side towards this one
    // [Units: m/s] this side's velocity minus the other's, as they were before the step.
    Vec3 relativeVelocity{0};
};

} // namespace nf
