/*
 * Keeps a Bullet world in step with the scene's colliders and bodies. Both register as proxies,
 * and a collider waits as pending until a sync puts it in its body's compound or gives it a Bullet
 * object of its own. A fixed step first syncs what code changed, then applies pushes and hooks,
 * steps Bullet, writes the new poses back to the scene and reports contacts last. Change stamps
 * tell poses set by code from those written here, so each write to a transform here must be
 * followed by storing its new stamp.
 */
#include "platform/physics/physics_world.h"

#include "platform/core/slot_list.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/contact_events.h"
#include "platform/physics/continuous_collision.h"
#include "platform/physics/physics_step_hook.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nf {
namespace {

constexpr float kMinimumMass = 1e-4f;     // [Units: kg] Bullet reads mass 0 as static
constexpr float kPoseTolerance = 1e-5f;   // [Units: m, quaternion units] below this, no change
constexpr float kDefaultGravity = -9.81f; // [Units: m/s^2]

// Quaternions are compared component by component, so q and -q, though the same rotation, count as
// different; that costs an extra update and nothing else.
bool nearlySame(const Pose& a, const Pose& b) {
    const Vec3 dp = glm::abs(a.position - b.position);
    const Vec4 dq = glm::abs(Vec4(a.rotation.x - b.rotation.x, a.rotation.y - b.rotation.y,
                                  a.rotation.z - b.rotation.z, a.rotation.w - b.rotation.w));
    return glm::all(glm::lessThanEqual(dp, Vec3(kPoseTolerance))) &&
           glm::all(glm::lessThanEqual(dq, Vec4(kPoseTolerance)));
}

// `frame` seen from a body whose object is at `body`.
Pose relativePose(const Pose& frame, const Pose& body) {
    // For example, a frame at (10, 0, -1) seen from a body at (10, 0, 0) turned +90 degrees about
    // y comes out at (1, 0, 0).
    const Quat inverse = glm::inverse(body.rotation);
    return {inverse * (frame.position - body.position), inverse * frame.rotation};
}

// Climbs from the collider's object to the root and takes the first Rigidbody registered with this
// world. A body that has not joined, or has left, is passed over in favour of one further up; null
// means the collider stands on its own.
BodyProxy* owningBody(const Collider& collider, const PhysicsWorld& world) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject().getComponents<Rigidbody>())
            if (ProxyAccess::world(*rb) == &world)
                return ProxyAccess::proxy(*rb);
    return nullptr;
}

float effectiveMass(const Rigidbody& rb) {
    return std::max(rb.mass, kMinimumMass);
}

// Bullet keeps (1 - damping)^step of the speed each step; the drag fields ask for
// (1 - drag x step) per step.
float dampingFor(float drag, float step) {
    // Solves (1 - damping)^step = kept. With drag 1 and step 0.02, kept is 0.98 and the damping 1
    // - 0.98^50, about 0.636. Once drag x step reaches 1, kept is 0 and the damping 1, which stops
    // the body. The step must be above zero.
    const float kept = std::max(0.0f, 1 - drag * step);
    return 1 - std::pow(kept, 1 / step);
}

// Keeps a static collider or trigger awake through the next step only (see awakeStatics).
void wakeStatic(PhysicsWorld::Impl& im, ColliderProxy& p, bool movedByCode) {
    p.object->setActivationState(ACTIVE_TAG);
    // A move already noted survives a later wake without one; the awake flag below keeps the proxy
    // from being listed twice.
    p.movedByCode = p.movedByCode || movedByCode;
    if (!p.awake) {
        p.awake = true;
        im.awakeStatics.push_back(&p);
    }
}

// Gives a collider its own Bullet object: static geometry, and triggers whether or not they have a
// body. A null shape leaves p.object null, and the sync then passes the collider by.
void addOwnObject(PhysicsWorld::Impl& im, ColliderProxy& p) {
    const Collider& c = *p.collider;
    p.stamp = c.transform().changeStamp();
    p.scale = c.transform().lossyScale();
    p.pose = colliderFrame(c);
    p.shape = ProxyAccess::makeShape(c, p.scale, false);
    if (!p.shape)
        return;
    p.object = std::make_unique<btCollisionObject>();
    p.object->setCollisionShape(p.shape.get());
    p.object->setWorldTransform(toBt(p.pose.position, p.pose.rotation));
    p.object->setUserPointer(&p);
    p.object->setUserIndex(kColliderObject);
    if (c.isTrigger)
        p.object->setCollisionFlags(p.object->getCollisionFlags() |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet pairs two objects when the mask of each admits the group of the other. Static
    // geometry admits dynamic bodies and triggers; StaticPairFilter then narrows the pairs in
    // which neither side has a body.
    im.world.addCollisionObject(p.object.get(), c.isTrigger ? kTriggerGroup : kStaticGroup,
                                c.isTrigger ? kEveryGroup : kDynamicGroup | kTriggerGroup);
    if (p.body) {
        p.object->setActivationState(DISABLE_DEACTIVATION); // moves with its body every step
        p.body->riders.push_back(&p);
    } else {
        wakeStatic(im, p, false);
    }
}

// Makes the body's compound from its colliders as they are now and puts it (back) in the world
// with its mass settings.
void rebuildBody(PhysicsWorld::Impl& im, BodyProxy& p) {
    Rigidbody& rb = *p.rigidbody;
    btRigidBody& body = *p.body;
    // The body is out of the world while its shape, mass and flags change, because Bullet takes
    // its bounds and filter groups when it is added, and removal drops the pairs cached for the
    // old shape.
    if (p.inWorld)
        im.world.removeRigidBody(&body);
    p.kinematic = rb.isKinematic;
    p.mass = effectiveMass(rb);
    p.gravity = rb.useGravity;
    const Pose bodyPose = objectPose(rb.gameObject());
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(p.children.size()));
    p.compoundChildren.clear();
    for (ColliderProxy* child : p.children) {
        child->scale = child->collider->transform().lossyScale();
        // Assigning frees the child's old shape while the old compound still points at it. Nothing
        // may use that compound between here and its replacement below.
        child->shape = ProxyAccess::makeShape(*child->collider, child->scale, !p.kinematic);
        if (!child->shape)
            continue;
        child->pose = relativePose(colliderFrame(*child->collider), bodyPose);
        child->stamp = child->collider->transform().changeStamp();
        compound->addChildShape(toBt(child->pose.position, child->pose.rotation),
                                child->shape.get());
        // A child without a shape is in neither list, so index i here is also child i of the
        // compound; pushBodyPose relies on that match.
        p.compoundChildren.push_back(child);
    }
    btVector3 inertia(0, 0, 0);
    if (!p.kinematic) {
        // A solid cube of edge 1 m has inertia m x (1 + 1) / 12 = m / 6 about each axis, so a 6 kg
        // body without shapes gets 1 kg m^2. Bullet reads zero inertia as a body that cannot be
        // turned.
        if (compound->getNumChildShapes() > 0)
            compound->calculateLocalInertia(p.mass, inertia);
        else // no shape: a 1 m cube's inertia
            inertia = btVector3(1, 1, 1) * (p.mass / 6);
    }
    // The body is pointed at the new compound before the next line frees the old one.
    body.setCollisionShape(compound.get());
    p.compound = std::move(compound);
    body.setMassProps(p.kinematic ? 0 : p.mass, inertia);
    body.updateInertiaTensor();
    // Read after setMassProps, which itself sets or clears Bullet's static flag according to the
    // mass.
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (p.kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.forceActivationState(p.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // Without this flag, addRigidBody below would give the body the world's gravity again.
    body.setFlags(p.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(p.gravity ? im.world.getGravity() : btVector3(0, 0, 0));
    im.world.addRigidBody(&body, p.kinematic ? kKinematicGroup : kDynamicGroup,
                          p.kinematic ? kDynamicGroup | kTriggerGroup : kEveryGroup);
    p.inWorld = true;
    p.shapeDirty = false;
}

// Takes a collider out of the world until it is placed again (it waits as pending).
void detachCollider(PhysicsWorld::Impl& im, ColliderProxy& p, bool rebuildItsBody) {
    if (p.object) {
        im.world.removeCollisionObject(p.object.get());
        p.object.reset();
    }
    // The list holds bare pointers and sleepStatics uses p->object through them, so the proxy must
    // be off it once its object is gone.
    if (p.awake) {
        std::erase(im.awakeStatics, &p);
        p.awake = false;
        p.movedByCode = false;
    }
    if (p.body)
        std::erase(p.body->riders, &p);
    // The child is erased first, so the rebuilt compound no longer includes it. Callers pass false
    // when the body itself is leaving or when the collider is in no compound.
    if (BodyProxy* body = p.body; body && std::erase(body->children, &p) > 0 && rebuildItsBody)
        rebuildBody(im, *body); // the compound must not keep the shape freed below
    p.shape.reset();
    p.body = nullptr;
    p.pending = true;
    im.anyPending = true;
}

// Compares the component's fields with the copies last handed to Bullet, so code can write the
// fields at any time and the next sync picks up the difference.
void applySettings(PhysicsWorld::Impl& im, BodyProxy& p) {
    const Rigidbody& rb = *p.rigidbody;
    btRigidBody& body = *p.body;
    // The effective mass is compared because that is what rebuildBody stored: a body with mass 0
    // is held as 0.0001 kg and does not rebuild on each sync.
    if (p.shapeDirty || effectiveMass(rb) != p.mass || rb.isKinematic != p.kinematic)
        rebuildBody(im, p);
    p.continuous = rb.collisionDetectionMode == CollisionDetectionMode::Continuous;
    if (rb.useGravity != p.gravity) {
        p.gravity = rb.useGravity;
        body.setFlags(p.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(p.gravity ? im.world.getGravity() : btVector3(0, 0, 0));
        // A sleeping body would otherwise stay where it is until something touched it.
        body.activate(true);
    }
    const btVector3 factor = angularFactorOf(rb);
    if (factor != p.angularFactor) {
        p.angularFactor = factor;
        body.setAngularFactor(factor);
    }
    // The step length counts too, because the damping is worked out for one particular step.
    if (rb.drag != p.drag || rb.angularDrag != p.angularDrag || im.step != p.dampingStep) {
        p.drag = rb.drag;
        p.angularDrag = rb.angularDrag;
        p.dampingStep = im.step;
        body.setDamping(dampingFor(rb.drag, im.step), dampingFor(rb.angularDrag, im.step));
    }
}

// Pushes the pose that code gave the body's object, and the poses of colliders on its child
// objects relative to it.
void pushBodyPose(PhysicsWorld::Impl& im, BodyProxy& p) {
    const std::uint64_t stamp = p.rigidbody->transform().changeStamp();
    const bool bodyChanged = stamp != p.stamp;
    const auto childChanged = [](const ColliderProxy* child) {
        return child->collider->transform().changeStamp() != child->stamp;
    };
    // Poses written back by physics have their stamp stored in the proxy, so they do not count as
    // changes by code.
    if (!bodyChanged &&
        std::none_of(p.compoundChildren.begin(), p.compoundChildren.end(), childChanged))
        return;
    p.stamp = stamp;
    const Pose now = objectPose(p.rigidbody->gameObject());
    bool moved = false;
    // A stamp can change while the pose stays equal, for instance when only the scale was set;
    // that must not count as a teleport.
    if (bodyChanged && now != p.pose) {
        p.pose = now;
        p.previous = now; // a teleport is not drawn as motion
        const btTransform t = toBt(now.position, now.rotation);
        p.body->setWorldTransform(t);
        if (!p.kinematic) // a kinematic body's speed comes from the move itself
            p.body->setInterpolationWorldTransform(t);
        p.body->activate(true);
        moved = true;
    }
    for (size_t i = 0; i < p.compoundChildren.size(); ++i) {
        ColliderProxy& child = *p.compoundChildren[i];
        const std::uint64_t childStamp = child.collider->transform().changeStamp();
        if (!bodyChanged && childStamp == child.stamp)
            continue;
        child.stamp = childStamp;
        // The scale is built into the shape, so the shape has to be made anew. rebuildBody
        // refreshes the poses and stamps of the other children as well, which is why the loop can
        // end here.
        if (child.collider->transform().lossyScale() != child.scale) {
            rebuildBody(im, p);
            return;
        }
        // A collider on the body's own object turns and travels with it, so its relative pose
        // holds.
        if (&child.collider->gameObject() == &p.rigidbody->gameObject())
            continue;
        const Pose relative = relativePose(colliderFrame(*child.collider), now);
        // The relative pose is worked out from two world poses and picks up rounding far from the
        // origin; the tolerance keeps that noise from reaching the compound.
        if (!nearlySame(relative, child.pose)) {
            child.pose = relative;
            p.compound->updateChildTransform(static_cast<int>(i),
                                             toBt(relative.position, relative.rotation));
            moved = true;
        }
    }
    if (moved)
        im.world.updateSingleAabb(p.body.get());
}

void pushColliderPose(PhysicsWorld::Impl& im, ColliderProxy& p) {
    const Collider& c = *p.collider;
    const std::uint64_t stamp = c.transform().changeStamp();
    if (stamp == p.stamp)
        return;
    p.stamp = stamp;
    if (c.transform().lossyScale() != p.scale) {
        // Leaves the collider pending with no object; the second placePending in syncTransforms
        // puts it back with the new scale in the same sync.
        detachCollider(im, p, false);
        return;
    }
    const Pose now = colliderFrame(c);
    if (now == p.pose)
        return;
    // A sphere turned about its centre (a spinning pick-up) fills the same space: Bullet keeps
    // it where it is, asleep, instead of testing it again against everything it overlaps.
    const bool turnedInPlace =
        now.position == p.pose.position && p.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    p.pose = now;
    if (turnedInPlace)
        return;
    p.object->setWorldTransform(toBt(now.position, now.rotation));
    if (!p.body) // before the bounds move: Bullet pairs it with what it now reaches at once
        wakeStatic(im, p, true);
    im.world.updateSingleAabb(p.object.get());
}

// Puts the statics woken for the last step back to sleep.
void sleepStatics(PhysicsWorld::Impl& im) {
    for (ColliderProxy* p : im.awakeStatics) {
        p->awake = false;
        p->movedByCode = false;
        // p->object is set here, because detachCollider takes a proxy off this list when it frees
        // the object.
        p->object->setActivationState(ISLAND_SLEEPING);
    }
    im.awakeStatics.clear();
}

void applyPushes(BodyProxy& p, float step) {
    btRigidBody& body = *p.body;
    // The pushes are taken before the checks below, so those given to a kinematic body are dropped
    // instead of being saved up for when it turns dynamic.
    const Push linear = std::exchange(p.linear, Push{});
    const Push angular = std::exchange(p.angular, Push{});
    const auto none = [](const Push& push) {
        return push.force == Vec3(0) && push.acceleration == Vec3(0) && push.impulse == Vec3(0) &&
               push.velocityChange == Vec3(0);
    };
    if (body.isStaticOrKinematicObject() || (none(linear) && none(angular)))
        return;
    body.activate(true);
    // Bullet turns a force into speed during the step, dividing by mass; accelerations and
    // velocity changes ignore mass and go straight into the velocity. With a step of 0.02 s, 100 N
    // on 2 kg and an acceleration of 50 m/s^2 both add 1 m/s.
    body.applyCentralForce(toBt(linear.force));
    body.applyCentralImpulse(toBt(linear.impulse));
    body.setLinearVelocity(body.getLinearVelocity() +
                           toBt(linear.velocityChange + linear.acceleration * step) *
                               body.getLinearFactor());
    body.applyTorque(toBt(angular.force));
    body.applyTorqueImpulse(toBt(angular.impulse));
    // Setting a velocity bypasses Bullet's own use of the angular factor, so it is applied here to
    // keep frozen axes still.
    body.setAngularVelocity(body.getAngularVelocity() +
                            toBt(angular.velocityChange + angular.acceleration * step) *
                                body.getAngularFactor());
}

} // namespace

bool StaticPairFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                               btBroadphaseProxy* second) const {
    // An installed filter callback replaces Bullet's own group and mask test, so that test is
    // repeated here.
    if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask) ||
        !(second->m_collisionFilterGroup & first->m_collisionFilterMask))
        return false;
    const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
    // The user index tells what the user pointer refers to: a body carries a BodyProxy, and
    // casting that to ColliderProxy below would be wrong.
    if (a->getUserIndex() != kColliderObject || b->getUserIndex() != kColliderObject)
        return true;
    const auto& pa = *static_cast<const ColliderProxy*>(a->getUserPointer());
    const auto& pb = *static_cast<const ColliderProxy*>(b->getUserPointer());
    if (pa.body || pb.body) // a rider moves with its body
        return true;
    // Neither side has a body, so the pair counts only if code moved one of the two since the last
    // step.
    return pa.movedByCode || pb.movedByCode;
}

PhysicsWorld::Impl::Impl() {
    world.setGravity(btVector3(0, kDefaultGravity, 0));
    world.getPairCache()->setOverlapFilterCallback(&staticPairs);
    // Static objects' bounds are refreshed when they are moved, not every step.
    world.setForceUpdateAllAabbs(false);
}

Pose objectPose(const GameObject& object) {
    return {object.transform().position(), object.transform().rotation()};
}

// A factor of 0 blocks turning about that axis: with x and z frozen the result is (0, 1, 0), and
// the body can turn about y alone.
btVector3 angularFactorOf(const Rigidbody& body) {
    return {body.freezeRotationX ? 0.0f : 1.0f, body.freezeRotationY ? 0.0f : 1.0f,
            body.freezeRotationZ ? 0.0f : 1.0f};
}

// The frame carries no scale; the shape made for the collider already has it applied.
Pose colliderFrame(const Collider& collider) {
    const Transform& t = collider.transform();
    return {t.transformPoint(collider.center + ProxyAccess::shapeOrigin(collider)), t.rotation()};
}

namespace {
// The engine's world, kept in its context for the Physics queries, which game code calls
// without an engine at hand.
struct QueriedWorld {
    PhysicsWorld* world = nullptr;
};
} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : SceneSystem(scene), impl_(std::make_unique<Impl>()), context_(scene.engine().context()) {
    context_.get<QueriedWorld>().world = this;
}

PhysicsWorld::~PhysicsWorld() {
    Impl& im = *impl_;
    // Hooks can outlive the world; with a null world_ their destructor does not call back into it.
    for (PhysicsStepHook* hook : im.hooks)
        hook->world_ = nullptr;
    // A world created later may have taken the entry, and then it must stay.
    if (QueriedWorld& queried = context_.get<QueriedWorld>(); queried.world == this)
        queried.world = nullptr;
}

PhysicsWorld* PhysicsWorld::running() {
    return context().get<QueriedWorld>().world;
}

// Drops the whole Bullet world at once when everything in it belongs to the level. If a single
// collider or body is from another scene, nothing is done here and the components have to leave
// one by one.
void PhysicsWorld::levelUnloading() {
    Impl& im = *impl_;
    const Scene* level = &scene();
    const auto kept = [level](const Component& c) { return &c.gameObject().scene() != level; };
    for (const auto& p : im.colliders)
        if (p && kept(*p->collider))
            return;
    for (const auto& p : im.bodies)
        if (p && kept(*p->rigidbody))
            return;
    // Unlinked components make later removeCollider and removeBody calls return at once, so they
    // neither reach the freed proxies nor send exit events.
    for (const auto& p : im.colliders)
        if (p) {
            ProxyAccess::world(*p->collider) = nullptr;
            ProxyAccess::proxy(*p->collider) = nullptr;
        }
    for (const auto& p : im.bodies)
        if (p) {
            ProxyAccess::world(*p->rigidbody) = nullptr;
            ProxyAccess::proxy(*p->rigidbody) = nullptr;
        }
    auto fresh = std::make_unique<Impl>();
    fresh->world.setGravity(im.world.getGravity());
    // The hooks' world_ stays right, since this PhysicsWorld remains and only its Impl is
    // replaced. The id counter goes on too, so new colliders do not reuse old ids.
    fresh->hooks = std::move(im.hooks);
    fresh->nextId = im.nextId;
    fresh->step = im.step;
    // Bullet's world goes first, while the objects it lists still exist.
    std::unique_ptr<Impl> old = std::exchange(impl_, std::move(fresh));
    const auto colliders = std::move(old->colliders);
    const auto bodies = std::move(old->bodies);
    old.reset();
}

Vec3 PhysicsWorld::gravity() const {
    return toVec3(impl_->world.getGravity());
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    Impl& im = *impl_;
    im.world.setGravity(toBt(gravity));
    // Bullet's own setGravity passes over sleeping bodies, so they are given the new value and
    // woken here.
    for (auto& p : im.bodies)
        if (p && p->gravity) {
            p->body->setGravity(toBt(gravity));
            p->body->activate(true);
        }
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
    ++impl_->state; // whoever asks may change it
    return impl_->world;
}

btRigidBody* PhysicsWorld::bulletBody(const Rigidbody& body) const {
    const BodyProxy* p = ProxyAccess::proxy(body);
    return p && ProxyAccess::world(const_cast<Rigidbody&>(body)) == this ? p->body.get() : nullptr;
}

// Only registers the collider. Its shape is made and its body looked up at the next placePending,
// by when bodies enabled after it have registered too.
void PhysicsWorld::addCollider(Collider& collider) {
    Impl& im = *impl_;
    auto p = std::make_unique<ColliderProxy>();
    p->collider = &collider;
    p->id = im.nextId++;
    p->slot = im.colliders.size();
    ProxyAccess::world(collider) = this;
    ProxyAccess::proxy(collider) = p.get();
    im.colliders.push_back(std::move(p));
    im.anyPending = true;
    ++im.state;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    Impl& im = *impl_;
    ColliderProxy* p = ProxyAccess::proxy(collider);
    if (!p || ProxyAccess::world(collider) != this)
        return;
    // The pairs are taken while the proxy is still whole, but dispatched as the last step, because
    // a handler may change the scene and must find this world consistent.
    std::vector<ContactEvent> exits = takeTouchingPairs(im, *p);
    detachCollider(im, *p, true);
    ProxyAccess::world(collider) = nullptr;
    ProxyAccess::proxy(collider) = nullptr;
    // Keeps the proxy alive until the function returns. Its slot stays empty so the other proxies
    // keep their indices until syncTransforms closes the gaps.
    const std::unique_ptr<ColliderProxy> leaving = std::move(im.colliders[p->slot]);
    ++im.emptyColliderSlots;
    ++im.state;
    dispatchContactEvents(exits); // the collider is still whole: it is being disabled
}

void PhysicsWorld::addBody(Rigidbody& rb) {
    Impl& im = *impl_;
    auto p = std::make_unique<BodyProxy>();
    p->rigidbody = &rb;
    p->compound = std::make_unique<btCompoundShape>();
    // There is no motion state: poses are copied by hand in both directions. The empty compound
    // serves until rebuildBody, which also puts the body into Bullet's world.
    p->body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(effectiveMass(rb), nullptr, p->compound.get()));
    p->pose = objectPose(rb.gameObject());
    // Both poses start equal, so interpolation does not draw the body sliding in from the origin.
    p->previous = p->pose;
    p->body->setWorldTransform(toBt(p->pose.position, p->pose.rotation));
    p->body->setInterpolationWorldTransform(p->body->getWorldTransform());
    p->body->setUserPointer(p.get());
    p->body->setUserIndex(kBodyObject);
    p->slot = im.bodies.size();
    ProxyAccess::world(rb) = this;
    ProxyAccess::proxy(rb) = p.get();
    im.bodies.push_back(std::move(p));
    im.anyPending = true;
    ++im.state;
    // Colliders below it may now belong to it instead of a body further up, or to none.
    for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>())
        if (ColliderProxy* cp = ProxyAccess::proxy(*c); cp && ProxyAccess::world(*c) == this)
            detachCollider(im, *cp, true);
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    Impl& im = *impl_;
    BodyProxy* p = ProxyAccess::proxy(rb);
    if (!p || ProxyAccess::world(rb) != this)
        return;
    if (p->inWorld)
        im.world.removeRigidBody(p->body.get());
    // Their shapes may go: the compound goes with the body.
    std::vector<ColliderProxy*> attached = std::exchange(p->children, {});
    // Riders are copied because detachCollider erases from p->riders during the loop. The detached
    // colliders become pending, and the next sync gives them to a body further up or makes them
    // static.
    attached.insert(attached.end(), p->riders.begin(), p->riders.end());
    for (ColliderProxy* c : attached)
        detachCollider(im, *c, false);
    ProxyAccess::world(rb) = nullptr;
    ProxyAccess::proxy(rb) = nullptr;
    im.bodies[p->slot].reset();
    ++im.emptyBodySlots;
    ++im.state;
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size() - impl_->emptyColliderSlots;
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size() - impl_->emptyBodySlots;
}

void PhysicsWorld::syncTransforms() {
    Impl& im = *impl_;
    ++im.state;
    const auto setSlot = [](auto& proxy, size_t slot) { proxy.slot = slot; };
    // Gaps are closed here, before the loops below, and each proxy that moves is told its new
    // slot, which removal uses to find it.
    closeUpSlots(im.bodies, im.emptyBodySlots, setSlot);
    closeUpSlots(im.colliders, im.emptyColliderSlots, setSlot);

    // New colliders join their bodies first, so the passes below see complete compounds. Placing
    // runs again at the end for colliders that were detached because their scale changed.
    if (im.anyPending)
        placePending(im, *this);
    for (auto& p : im.bodies)
        if (p) {
            applySettings(im, *p);
            pushBodyPose(im, *p);
        }
    for (auto& p : im.colliders)
        if (p && p->object)
            pushColliderPose(im, *p);
    if (im.anyPending)
        placePending(im, *this);
}

void PhysicsWorld::fixedStep(float step) {
    Impl& im = *impl_;
    // Set before the sync, which works out the damping from it.
    im.step = step;
    syncTransforms();
    for (auto& p : im.bodies)
        if (p) {
            applyPushes(*p, step);
            // Taken after the pushes but before the hooks and the solver; the contact events
            // report this speed.
            p->velocityBeforeStep = p->body->getLinearVelocity();
            p->previous = p->pose;
        }
    // Runs over a copy, since a hook may add or remove hooks while it is called.
    for (PhysicsStepHook* hook : std::vector<PhysicsStepHook*>(im.hooks))
        hook->beforeStep(step);
    // With zero substeps Bullet advances once by the whole step and carries no leftover time over
    // to the next call.
    im.world.stepSimulation(step, 0, step);
    ++im.state;
    // Must come before the loop that writes poses back, because the sweep starts from p->pose,
    // which still holds the pose before the step.
    clampFastBodies(im);
    sleepStatics(im);
    for (auto& p : im.bodies) {
        if (!p || p->kinematic || !p->body->isActive())
            continue;
        const btTransform& t = p->body->getWorldTransform();
        GameObject& object = p->rigidbody->gameObject();
        object.transform().setPositionAndRotation(toVec3(t.getOrigin()), toQuat(t.getRotation()));
        // The pose is read back from the transform, not taken from Bullet, so the next sync
        // compares exactly equal numbers and does not take rounding for a teleport.
        p->pose = objectPose(object);
        p->stamp = object.transform().changeStamp();
    }
    // Runs last, when the poses are written and handlers can change the scene freely.
    dispatchContactEvents(collectContactEvents(im));
}

void PhysicsWorld::afterFixedSteps(float tickFraction) {
    for (auto& p : impl_->bodies) {
        if (!p || p->kinematic ||
            p->rigidbody->interpolation != RigidbodyInterpolation::Interpolate)
            continue;
        Transform& t = p->rigidbody->transform();
        if (t.changeStamp() != p->stamp)
            continue; // moved by code since: that pose stands, and the next sync takes it
        // Only the transform gets the blended pose; p->pose keeps the physics one. With x going
        // from 1 to 2 and a fraction of 0.25, the object is drawn at 1.25 while Bullet has it at
        // 2.
        t.setPositionAndRotation(glm::mix(p->previous.position, p->pose.position, tickFraction),
                                 glm::slerp(p->previous.rotation, p->pose.rotation, tickFraction));
        // Without the new stamp, the next sync would push the drawn pose into Bullet as a move by
        // code.
        p->stamp = t.changeStamp();
    }
}

void PhysicsWorld::frameStep(float) {
    syncTransforms();
}

void PhysicsWorld::addStepHook(PhysicsStepHook& hook) {
    // A hook belongs to one world at a time; adding it again to the same world moves it to the end
    // of the calling order.
    if (hook.world_)
        hook.world_->removeStepHook(hook);
    hook.world_ = this;
    impl_->hooks.push_back(&hook);
}

void PhysicsWorld::removeStepHook(PhysicsStepHook& hook) {
    if (hook.world_ != this)
        return;
    hook.world_ = nullptr;
    std::erase(impl_->hooks, &hook);
}

PhysicsStepHook::~PhysicsStepHook() {
    if (world_)
        world_->removeStepHook(*this);
}

void placePending(PhysicsWorld::Impl& im, const PhysicsWorld& world) {
    im.anyPending = false;
    ++im.state;
    for (auto& p : im.colliders) {
        if (!p || !p->pending)
            continue;
        p->pending = false;
        p->body = owningBody(*p->collider, world);
        // Bullet's no-contact flag covers a whole object, so a trigger cannot sit in a compound
        // with solid shapes and gets its own object even under a body.
        if (p->body && !p->collider->isTrigger) {
            p->body->children.push_back(p.get());
            p->body->shapeDirty = true;
        } else {
            addOwnObject(im, *p);
        }
    }
    // Rebuilding waits until the pending colliders are assigned, so a body that gains ten of them
    // is rebuilt once.
    for (auto& p : im.bodies)
        if (p && p->shapeDirty)
            rebuildBody(im, *p);
}

} // namespace nf
