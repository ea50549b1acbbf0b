#include "platform/physics/continuous_collision.h"

#include "platform/physics/bullet_convert.h"

namespace nf {
namespace {

constexpr float kSweptSphereShare = 0.8f; // of the body's smallest half size
constexpr float kMinHitFraction = 1e-4f;  // a hit at the start is a contact already held

// The first solid thing the sweep meets, passing by the body itself, triggers, what the body's
// filter groups leave out, and surfaces it is leaving.
struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    btBroadphaseProxy* selfProxy;
    const btOverlapFilterCallback* filter;
    btVector3 motion;

    SolidSweep(btRigidBody& body, const btOverlapFilterCallback* pairFilter, const btVector3& from,
               const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(&body), selfProxy(body.getBroadphaseHandle()),
          filter(pairFilter), motion(to - from) {
        m_collisionFilterGroup = body.getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = body.getBroadphaseHandle()->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == self || !ClosestConvexResultCallback::needsCollision(proxy))
            return false;
        return !filter || filter->needBroadphaseCollision(proxy, selfProxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override {
        const btCollisionObject* hit = result.m_hitCollisionObject;
        if (!hit->hasContactResponse())
            return 1;
        const btVector3 normal =
            normalInWorld ? result.m_hitNormalLocal
                          : hit->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.dot(motion) >= 0)
            return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
    }
};

// The motion past which a body is swept (its smallest half size) and the swept sphere's radius
// [Units: m]; both 0 for an empty compound.
struct SweepSize {
    float threshold = 0;
    float radius = 0;
};

SweepSize sweepSizeOf(const btCompoundShape& compound) {
    if (compound.getNumChildShapes() == 0)
        return {};
    btVector3 low, high;
    compound.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const float smallest = half[half.minAxis()];
    return {smallest, smallest * kSweptSphereShare};
}

} // namespace

void clampFastBodies(PhysicsWorld::Impl& im) {
    for (auto& p : im.bodies) {
        if (!p || !p->continuous || p->kinematic || !p->body->isActive())
            continue;
        btRigidBody& body = *p->body;
        const SweepSize size = sweepSizeOf(*p->compound);
        const btVector3 from = toBt(p->pose.position);
        const btTransform to = body.getWorldTransform();
        if (size.radius <= 0 || (to.getOrigin() - from).length() <= size.threshold)
            continue;
        btSphereShape sphere(size.radius);
        SolidSweep sweep(body, im.world.getPairCache()->getOverlapFilterCallback(), from,
                         to.getOrigin());
        im.world.convexSweepTest(&sphere, btTransform(to.getBasis(), from), to, sweep);
        if (!sweep.hasHit() || sweep.m_closestHitFraction < kMinHitFraction)
            continue;
        btTransform clamped = to;
        clamped.setOrigin(from.lerp(to.getOrigin(), sweep.m_closestHitFraction));
        body.setWorldTransform(clamped);
        body.setInterpolationWorldTransform(clamped);
        im.world.updateSingleAabb(&body);
    }
}

} // namespace nf
