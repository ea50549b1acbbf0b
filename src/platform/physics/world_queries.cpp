// Ray casts and sphere overlaps of one physics world.
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace nf {
namespace {

constexpr float kBeyondWorld = 1; // [Units: m] margin past the world's bounds for endless rays

// Whether a query may meet something on this Bullet object: a collider it accepts, or a body,
// whose colliders are told apart when one of them is hit. Objects of others are passed by.
bool mayAccept(const btCollisionObject& object, LayerMask layerMask, QueryTriggers triggers) {
    // A body passes before its colliders are checked, since they may differ in layer or trigger
    // setting; addSingleResult then judges the one that was hit.
    if (object.getUserIndex() == kBodyObject)
        return true;
    return object.getUserIndex() == kColliderObject &&
           queryAccepts(*static_cast<const ColliderProxy*>(object.getUserPointer()), layerMask,
                        triggers);
}

// Filters by layer and trigger choice, and remembers the closest accepted hit.
struct LayerRayCallback : btCollisionWorld::RayResultCallback {
    LayerMask layerMask;
    QueryTriggers triggers;
    const btCollisionObject* ignore;
    ColliderProxy* collider = nullptr;
    btVector3 normal{0, 0, 0};

    LayerRayCallback(LayerMask mask, QueryTriggers t, const btCollisionObject* ignored)
        : layerMask(mask), triggers(t), ignore(ignored) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // With no body to leave out, ignore is null and matches no object.
        if (object == ignore)
            return false;
        return mayAccept(*object, layerMask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const btCollisionWorld::LocalShapeInfo* info = r.m_localShapeInfo;
        // Bullet gives no shape info for a plain convex shape; zeros then stand in, and colliderAt
        // needs them only for bodies.
        ColliderProxy* hit = colliderAt(r.m_collisionObject, info ? info->m_shapePart : 0,
                                        info ? info->m_triangleIndex : 0);
        // Returning the unchanged fraction keeps the ray at its present length. If a refused
        // trigger at 0.2 shortened it, an accepted wall at 0.5 behind it would be lost.
        if (!hit || !queryAccepts(*hit, layerMask, triggers))
            return m_closestHitFraction;
        // Bullet clips later tests to this fraction, so each accepted hit replaces a farther one
        // and the last one stored is the closest.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = hit;
        // A normal in the object's own axes is only rotated into world space, as a direction takes
        // no translation.
        normal = normalInWorld
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    LayerMask layerMask;
    QueryTriggers triggers;
    const btCollisionObject* probe;
    // The caller's list: hits are appended and earlier entries stay.
    std::vector<Collider*>& found;

    OverlapCallback(LayerMask mask, QueryTriggers t, const btCollisionObject* p,
                    std::vector<Collider*>& out)
        : layerMask(mask), triggers(t), probe(p), found(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return mayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask,
                         triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first,
                             int part0, int index0, const btCollisionObjectWrapper* second,
                             int part1, int index1) override {
        // A positive distance is a gap between the shapes; only touching (0) or overlapping
        // (negative) points count.
        if (point.getDistance() > 0)
            return 0;
        // The probe may come as either object of the pair, so the other side is picked together
        // with its own part and index.
        const bool probeFirst = first->getCollisionObject() == probe;
        ColliderProxy* hit = probeFirst ? colliderAt(second->getCollisionObject(), part1, index1)
                                        : colliderAt(first->getCollisionObject(), part0, index0);
        // One collider can give several contact points, for example one per mesh triangle, so it
        // is added only if the list does not hold it yet. That includes entries the caller put
        // there.
        if (hit && queryAccepts(*hit, layerMask, triggers) &&
            std::find(found.begin(), found.end(), hit->collider) == found.end())
            found.push_back(hit->collider);
        return 0;
    }
};

// Asks Bullet; fills `hit` and returns true when the ray meets something.
bool castRay(PhysicsWorld::Impl& im, const PhysicsWorld& world, const RayQuery& query,
             RaycastHit& hit) {
    const auto [origin, direction, maxDistance, layerMask, triggers, ignore] = query;
    const Vec3 unit = normalizedOrZero(direction);
    // Written as a negation so that a NaN distance is turned away as well as zero and negative
    // ones.
    if (unit == Vec3(0) || !(maxDistance > 0) || im.world.getNumCollisionObjects() == 0)
        return false;
    // An endless ray ends just past the farthest corner of the world's bounds.
    btVector3 low, high;
    im.broadphase.getBroadphaseAabb(low, high);
    // Takes the larger distance to the two bounds on each axis, so the vector's length reaches any
    // point of the box. With origin x 2 and bounds -10 to 4, x gives max(12, 2) = 12; if y and z
    // give 3 and 4, the length is 13 and an endless ray is cut to 14, while a maxDistance of 5
    // stays 5.
    const Vec3 farCorner =
        glm::max(glm::abs(toVec3(low) - origin), glm::abs(toVec3(high) - origin));
    const float length = std::min(maxDistance, glm::length(farCorner) + kBeyondWorld);
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + unit * length);
    const btCollisionObject* ignored = ignore ? world.bulletBody(*ignore) : nullptr;
    LayerRayCallback callback(layerMask, triggers, ignored);
    im.world.rayTest(from, to, callback);
    if (!callback.collider)
        return false;
    Collider& c = *callback.collider->collider;
    BodyProxy* body = callback.collider->body;
    hit.collider = &c;
    hit.gameObject = &c.gameObject();
    hit.rigidbody = body ? body->rigidbody : nullptr;
    // The fraction is of the shortened ray, not of maxDistance: 0.25 of a length of 14 is 3.5 m.
    // As `unit` has length 1, the same number also gives the point.
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = origin + unit * hit.distance;
    hit.normal = normalizedOrZero(toVec3(callback.normal));
    return true;
}

} // namespace

// Finds which collider a Bullet hit belongs to, for both rays and overlaps. An object that stands
// for a single collider answers directly; a body must be searched by part and index. Null means
// the object is neither kind, or a body without children.
ColliderProxy* colliderAt(const btCollisionObject* object, int part, int index) {
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderProxy*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject)
        return nullptr;
    const auto& children = static_cast<BodyProxy*>(object->getUserPointer())->compoundChildren;
    if (children.empty())
        return nullptr;
    // Part -1 marks the index as a child number of the compound shape, so compoundChildren must
    // keep the same order as the children of that shape.
    if (part == -1 && index >= 0 && index < static_cast<int>(children.size()))
        return children[static_cast<size_t>(index)];
    // Inside a concave child (a mesh on a kinematic body) Bullet names the triangle instead.
    for (ColliderProxy* c : children)
        if (c->shape->isConcave())
            return c;
    // Reached when the numbers name no child and none is concave; a body with children thus still
    // yields a collider.
    return children.front();
}

bool queryAccepts(const ColliderProxy& proxy, LayerMask layerMask, QueryTriggers triggers) {
    const Collider& c = *proxy.collider;
    if (c.isTrigger && triggers == QueryTriggers::Ignore)
        return false;
    const int layer = c.gameObject().layer;
    // The range test comes first because shifting by a negative or too large count is undefined; a
    // layer outside 0 to 31 matches no mask. A mask of 8 accepts layer 3 (8 >> 3 is 1) and refuses
    // layer 2 (8 >> 2 is 2, whose lowest bit is 0).
    return layer >= 0 && layer < 32 && (layerMask >> layer & 1u) != 0;
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                           QueryTriggers triggers, RaycastHit& hit, const Rigidbody* ignore) {
    Impl& im = *impl_;
    // Must come before the lookup below, which compares against the world's state as it is after
    // placing.
    if (im.anyPending)
        placePending(im, *this);
    const RayQuery query{origin, direction, maxDistance, layerMask, triggers, ignore};
    // A stored answer counts only while the state number is the one it was found under and every
    // part of the query is equal; misses are stored and reused too.
    for (const RayAnswer& answer : im.recentRays)
        if (answer.state == im.state && answer.query == query) {
            if (answer.found)
                hit = answer.hit;
            return answer.found;
        }
    // Cast into a local, so a miss leaves the caller's `hit` untouched, just as a stored miss
    // does.
    RaycastHit found;
    const bool any = castRay(im, *this, query, found);
    im.recentRays[im.nextRecentRay] = {query, im.state, any, found};
    // Slots are overwritten in turn, wrapping to 0 after the last one.
    im.nextRecentRay = (im.nextRecentRay + 1) % im.recentRays.size();
    if (any)
        hit = found;
    return any;
}

void PhysicsWorld::overlapSphere(Vec3 center, float radius, LayerMask layerMask,
                                 QueryTriggers triggers, std::vector<Collider*>& found) {
    Impl& im = *impl_;
    if (im.anyPending)
        placePending(im, *this);
    // Zero, negative and NaN radii find nothing.
    if (!(radius > 0))
        return;
    // Shape and probe live on the stack for this one call and are never added to the world; the
    // probe only points at the shape, so the shape must outlive the test.
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapCallback callback(layerMask, triggers, &probe, found);
    im.world.contactTest(&probe, callback);
}

} // namespace nf
