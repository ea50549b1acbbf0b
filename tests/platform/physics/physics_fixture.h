#pragma once
// A running engine with an empty scene, and helpers that place colliders and bodies in it.
#include "platform/app/platform_setup.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nf::testing {

inline constexpr float kTick = 0.02f; // one physics tick per frame of this length

// Writes down the contact events its object hears.
class ContactRecorder : public Component {
public:
    std::vector<Collision> collisions, collisionExits;
    std::vector<Collider*> triggers, triggerExits;
    void onCollisionEnter(const Collision& c) override { collisions.push_back(c); }
    void onCollisionExit(const Collision& c) override { collisionExits.push_back(c); }
    void onTriggerEnter(Collider& other) override { triggers.push_back(&other); }
    void onTriggerExit(Collider& other) override { triggerExits.push_back(&other); }
};

class PhysicsTest : public ::testing::Test {
protected:
    GameObject& object(const std::string& name, Vec3 position, Transform* parent = nullptr) {
        GameObject& o = engine.scene().createObject(name, parent);
        o.transform().setPosition(position);
        return o;
    }
    BoxCollider& box(const std::string& name, Vec3 position, Vec3 size = Vec3(1)) {
        auto& c = object(name, position).addComponent<BoxCollider>();
        c.size = size;
        return c;
    }
    // A body without gravity unless asked, so that only what a test does moves it.
    Rigidbody& body(GameObject& o, float mass = 1, bool gravity = false) {
        auto& rb = o.addComponent<Rigidbody>();
        rb.mass = mass;
        rb.useGravity = gravity;
        return rb;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kTick);
    }
    RaycastHit ray(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                   LayerMask mask = kDefaultRaycastLayers,
                   QueryTriggers triggers = QueryTriggers::Collide) {
        RaycastHit hit;
        Physics::raycast(origin, direction, maxDistance, mask, hit, triggers);
        return hit;
    }

    Engine engine{platformSetup()};
};

} // namespace nf::testing
