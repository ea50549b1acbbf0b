/*
 * Forwards scene queries to the world that PhysicsWorld::running() returns, and answers with a
 * miss or an empty list when there is none. The ray cast keeps the candidate with the smallest
 * distance.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace nf {
namespace {

// The running engine's one world, when it has one.
template <class Query> void eachWorld(Query query) {
    if (PhysicsWorld* world = PhysicsWorld::running())
        query(*world);
}

} // namespace

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit, QueryTriggers triggers) {
    hit = RaycastHit{};
    bool any = false;
    eachWorld([&](PhysicsWorld& world) {
        // A candidate of its own keeps a miss or a farther hit from overwriting the nearest one
        // found so far.
        RaycastHit candidate;
        if (world.raycast(origin, direction, maxDistance, layerMask, triggers, candidate) &&
            (!any || candidate.distance < hit.distance)) {
            hit = candidate;
            any = true;
        }
    });
    return any;
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, LayerMask layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> found;
    eachWorld([&](PhysicsWorld& world) {
        world.overlapSphere(center, radius, layerMask, triggers, found);
    });
    return found;
}

} // namespace nf
