#pragma once
// The rigid-body world of an engine, shared by the loaded level and the objects kept through loads,
// stepped once per physics tick with exactly the tick's step, so the same inputs give the same
// motion. Components join it while they are active and enabled (Rigidbody, Collider); game code
// reaches it through Physics (queries) and the components.
//
// Each tick, in order: colliders and bodies that joined or left are added or removed; poses that
// code changed since the last tick (their transforms' change stamps moved) are pushed into the
// world (a moved body is teleported); forces asked for are applied and step hooks run (see
// PhysicsStepHook); the world steps; continuous bodies are swept; dynamic bodies write their
// poses back to their transforms; then the contacts and trigger overlaps that ended and began in
// this step are reported (onCollisionExit, onTriggerExit, then onCollisionEnter, onTriggerEnter)
// to the components of both sides' objects and of the objects of the bodies they belong to. A
// collider that leaves the world reports the exits of its pairs as it goes. After the ticks of a
// frame, interpolating bodies' transforms are set between their last two ticks' poses. At each
// frame end, poses changed by code are pushed again so that queries see them.
//
// Static colliders and triggers sleep: they are tested only against moving bodies, and against
// each other only in the step after code moved one of them.
#include "platform/core/math.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_system.h"

#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace nf {

class Collider;
class Context;
class PhysicsStepHook;
class Rigidbody;

class PhysicsWorld : public SceneSystem {
public:
    // Kept bodies collide with the loaded level: one world per engine.
    static constexpr bool kOnePerEngine = true;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    // The world of the engine whose context is current, the one the Physics queries ask; null
    // while that engine has none.
    static PhysicsWorld* running();

    SystemStage stage() const override { return SystemStage::Physics; }

    Vec3 gravity() const; // [Units: m/s^2] (0, -9.81, 0) unless set
    void setGravity(Vec3 gravity);

    // When nothing in the world is kept through loads, the whole Bullet world goes with the
    // level at once (a fresh one takes its place), instead of one removal per collider and body.
    void levelUnloading() override;

    void fixedStep(float step) override;
    // Moves the transforms of interpolating bodies to their drawn poses.
    void afterFixedSteps(float tickFraction) override;
    void frameStep(float deltaTime) override;

    // See Physics::raycast; `ignore` (optional) is a body the ray passes through.
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                 QueryTriggers triggers, RaycastHit& hit, const Rigidbody* ignore = nullptr);
    // See Physics::overlapSphere; appends to `found`.
    void overlapSphere(Vec3 center, float radius, LayerMask layerMask, QueryTriggers triggers,
                       std::vector<Collider*>& found);

    // Takes in joins, leaves and poses changed by code now, instead of at the next tick.
    void syncTransforms();

    // For platform code that drives Bullet itself (the vehicle, benchmarks).
    btDiscreteDynamicsWorld& bullet();
    // The Bullet body of an active Rigidbody of this world, or null.
    btRigidBody* bulletBody(const Rigidbody& body) const;

    // Hooks run in the order added; a hook leaves its world when it is destroyed.
    void addStepHook(PhysicsStepHook& hook);
    void removeStepHook(PhysicsStepHook& hook);

    // Called by the components as they become active and inactive.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);

    // Colliders and bodies in the world now, active and enabled (what a leak of them would show).
    size_t colliderCount() const;
    size_t bodyCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    Context& context_; // of its engine, where the queries find it
};

} // namespace nf
