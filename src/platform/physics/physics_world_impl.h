#pragma once
// Inside the physics world: the Bullet objects kept for each collider and body, and the pieces of
// the world that its source files share. Not for game code.
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/indexed_dynamics_world.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"

#include <array>
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace nf {

struct BodyProxy;

// A world pose without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = kIdentityRotation;
    bool operator==(const Pose&) const = default;
};

// What a Bullet object's user index says its user pointer is.
enum ProxyKind : int { kColliderObject = 1, kBodyObject = 2 };

// Collision filter groups: static geometry and kinematic bodies meet only dynamic bodies and
// triggers; triggers meet everything (but see StaticPairFilter).
enum FilterGroup : int {
    kDynamicGroup = 1,
    kKinematicGroup = 2,
    kStaticGroup = 4,
    kTriggerGroup = 8,
    kEveryGroup = 15,
};

// Pushes asked for by code, applied at the start of the next step with the mass of that moment.
struct Push {
    Vec3 force{0};          // [Units: N, or N m for torque]
    Vec3 acceleration{0};   // [Units: m/s^2, or rad/s^2]
    Vec3 impulse{0};        // [Units: N s, or N m s]
    Vec3 velocityChange{0}; // [Units: m/s, or rad/s]
};

struct ColliderProxy {
    Collider* collider = nullptr;
    std::uint64_t id = 0; // unique per joining, so stale contact pairs never match a newcomer
    std::unique_ptr<btCollisionShape> shape;
    // Own Bullet object, for static colliders and triggers; null for children of a body.
    std::unique_ptr<btCollisionObject> object;
    BodyProxy* body = nullptr; // the body it moves with (as a compound child, or a riding trigger)
    // World pose of the shape frame (own object) or pose relative to the body (child), and the
    // scale the shape was made with.
    Pose pose;
    Vec3 scale{1};
    bool pending = true;      // joined or detached, waiting to be placed in the world
    std::uint64_t stamp = 0;  // the transform's change stamp when its pose was last pushed
    size_t slot = 0;          // place in the world's collider list
    int touchingPairs = 0;    // entries in the world's touching list that name it
    bool awake = false;       // an own object without a body, awake for the next step only
    bool movedByCode = false; // awake because code moved it (not because it joined)
};

// The groups' rule, and: a trigger without a body and a collider or trigger without a body pair
// only when code moved one of them. Neither ever moves by physics, so a zone trigger placed over
// the terrain would otherwise be tested against it every step and find nothing new.
struct StaticPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override;
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> children;         // colliders that move with it
    std::vector<ColliderProxy*> compoundChildren; // those with a shape, in compound child order
    std::vector<ColliderProxy*> riders;           // triggers that ride along as own objects
    bool inWorld = false;
    Pose pose;     // the object's world pose last given to or taken from Bullet
    Pose previous; // `pose` before the last step, for drawing between ticks
    // Settings as last given to Bullet.
    float mass = -1;
    bool kinematic = false;
    bool gravity = true;
    bool continuous = false; // swept after each step (see continuous_collision.h)
    btVector3 angularFactor{1, 1, 1};
    float drag = -1, angularDrag = -1, dampingStep = -1;
    Push linear, angular; // forces and torques asked for since the last step
    btVector3 velocityBeforeStep{0, 0, 0};
    bool shapeDirty = true;
    std::uint64_t stamp = 0; // the object's change stamp when `pose` was last given or taken
    size_t slot = 0;         // place in the world's body list
};

// A ray cast and what it met, in one state of the world (see PhysicsWorld::Impl::state).
struct RayQuery {
    Vec3 origin{0};
    Vec3 direction{0};
    float maxDistance = 0;
    LayerMask layerMask = 0;
    QueryTriggers triggers = QueryTriggers::Collide;
    const Rigidbody* ignore = nullptr;
    bool operator==(const RayQuery&) const = default;
};
struct RayAnswer {
    RayQuery query;
    std::uint64_t state = 0;
    bool found = false;
    RaycastHit hit;
};

// A collider pair in contact or overlap after the last step, ids as (smaller, larger).
struct TouchingPair {
    std::pair<std::uint64_t, std::uint64_t> key;
    ColliderProxy* a = nullptr; // the one with the smaller id
    ColliderProxy* b = nullptr;
};

struct PhysicsWorld::Impl {
    Impl();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    IndexedDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    StaticPairFilter staticPairs;

    // In joining order, with emptied slots (see slot_list.h).
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    size_t emptyColliderSlots = 0, emptyBodySlots = 0;
    // Static colliders and triggers that joined or moved: awake for one step, then asleep, so
    // Bullet neither refreshes their bounds nor tests them against sleeping bodies each step.
    std::vector<ColliderProxy*> awakeStatics;
    std::vector<PhysicsStepHook*> hooks;
    bool anyPending = false;
    std::uint64_t nextId = 1;
    float step = 0.02f; // [Units: s] of the last physics tick, for drag

    std::vector<TouchingPair> touching; // sorted by key

    // Grows whenever what Bullet holds may change: a sync of poses, a step, a join or a leave,
    // or platform code reaching Bullet itself. Between two changes a ray gives one answer, so
    // the last few answers are kept: a crowd asking the same ray in a tick casts it once.
    std::uint64_t state = 1;
    std::array<RayAnswer, 4> recentRays{};
    size_t nextRecentRay = 0;
};

// The collider that a contact or ray hit on a Bullet object belongs to: for a body's compound,
// the child given by (part, index), which Bullet sets to (-1, child) for convex children.
ColliderProxy* colliderAt(const btCollisionObject* object, int part, int index);
// Whether a query with this mask and trigger choice meets the collider.
bool queryAccepts(const ColliderProxy& proxy, LayerMask layerMask, QueryTriggers triggers);
// The pose of the collider's shape frame in world space: the object's pose moved by `center`.
Pose colliderFrame(const Collider& collider);
Pose objectPose(const GameObject& object);
// Bullet's angular factor for the body's frozen rotation axes (0 frozen, 1 free).
btVector3 angularFactorOf(const Rigidbody& body);
// Places colliders that joined or were detached: on their body, or as objects of their own.
void placePending(PhysicsWorld::Impl& im, const PhysicsWorld& world);

} // namespace nf

namespace nf {

// The world's hold on the components' private links to it.
struct ProxyAccess {
    static PhysicsWorld*& world(Collider& c) { return c.world_; }
    static ColliderProxy*& proxy(Collider& c) { return c.proxy_; }
    static ColliderProxy* proxy(const Collider& c) { return c.proxy_; }
    static std::unique_ptr<btCollisionShape> makeShape(const Collider& c, Vec3 scale,
                                                       bool convexOnly) {
        return c.makeShape(scale, convexOnly);
    }
    static Vec3 shapeOrigin(const Collider& c) { return c.shapeOrigin(); }
    static PhysicsWorld*& world(Rigidbody& b) { return b.world_; }
    static BodyProxy*& proxy(Rigidbody& b) { return b.proxy_; }
    static BodyProxy* proxy(const Rigidbody& b) { return b.proxy_; }
};

} // namespace nf
