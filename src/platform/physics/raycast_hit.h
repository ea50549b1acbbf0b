#pragma once
// The first thing a ray met (see Physics::raycast). A ray that hits nothing leaves the defaults:
// no collider and distance 0.
#include "platform/core/math.h"

namespace nf {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr; // the collider's object
    Rigidbody* rigidbody = nullptr;   // the body the collider moves with, or null
    Vec3 point{0};                    // [Units: m] world position of the hit
    Vec3 normal{0};                   // unit surface normal, facing the ray's origin
    float distance = 0;               // [Units: m] from the ray's origin to `point`
};

} // namespace nf
