/*
 * Draws random points from the navigation mesh's triangles to place objects on and to send agents
 * to. awake() publishes the instance and stores the triangulation; the static helpers reach it
 * through `random` and report false while there is none. Both get their points from
 * getRandomPos(), which pulls a raw draw back onto the main region.
 */
#include "enemies/AgentRandom.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/reflect/registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

nf::Ref<AgentRandom> AgentRandom::random;

void AgentRandom::awake() {
    random = this;
    navMeshData =
        gameObject().scene().system<nf::NavigationWorld>().triangulation(nf::NavRegion::Main);
}

void AgentRandom::setTriangulation(nf::NavMeshTriangulation triangulation) {
    navMeshData = std::move(triangulation);
}

AgentRandom::Draw AgentRandom::drawPoint() const {
    const std::vector<int>& indices = navMeshData.indices;
    const int n = static_cast<int>(indices.size());
    // The start is at most n - 3, so t + 2 stays inside the list. The caller must make sure there
    // are at least three entries.
    const auto t = static_cast<std::size_t>(nf::random().range(0, n - 3));
    const nf::Vec3 a = navMeshData.vertices[static_cast<std::size_t>(indices[t])];
    const nf::Vec3 b = navMeshData.vertices[static_cast<std::size_t>(indices[t + 1])];
    const nf::Vec3 c = navMeshData.vertices[static_cast<std::size_t>(indices[t + 2])];
    // Picks a point on the edge from a to b, then moves it part of the way to c. Draws of 0.5 and
    // 0.5 give a quarter of a, a quarter of b and half of c, so points gather towards c.
    const nf::Vec3 p = a + (b - a) * nf::random().value();
    return {p + (c - p) * nf::random().value(), a};
}

bool AgentRandom::placeOnRandomPoint(nf::Transform& object, std::string_view eachTry) {
    AgentRandom* points = random.get();
    if (!points) {
        nf::logWarning("no AgentRandom in the scene: \"" + object.gameObject().name +
                       "\" stays where it was made");
        return false;
    }
    const nf::Vec3 created = object.position();
    for (int i = 0; i < kPlacementTries; ++i) {
        object.setPosition(points->getRandomPos());
        if (!eachTry.empty())
            nf::logDebug(eachTry);
        // The first draw that differs from the starting place ends the loop, so usually one move
        // is enough.
        if (object.position() != created)
            break;
    }
    return true;
}

bool AgentRandom::roam(nf::NavMeshAgent& agent, nf::Vec3& target, float arrival) {
    AgentRandom* points = random.get();
    const bool arrived = glm::distance(agent.transform().position(), target) < arrival;
    // An agent without a path gets a new point however far its target is; otherwise one that lost
    // its path would stand still.
    if (!points || !(arrived || !agent.hasPath()))
        return false;
    // The caller has to keep `target` between calls, since the next arrival test measures against
    // it.
    target = points->getRandomPos();
    agent.setDestination(target);
    return true;
}

nf::Vec3 AgentRandom::getRandomPos() {
    // Guards drawPoint(), which reads three entries unchecked.
    if (navMeshData.indices.size() < 3) {
        nf::logWarning("AgentRandom: the scene has no navigation mesh to draw points from");
        return transform().position();
    }
    const Draw draw = drawPoint();
    auto& navigation = gameObject().scene().system<nf::NavigationWorld>();
    const auto onGround = [&](nf::Vec3 point) {
        return navigation.nearestPoint(point, nf::NavigationWorld::kSearchHalfExtents,
                                       nf::NavRegion::Main);
    };
    if (const auto onMesh = onGround(draw.point))
        return *onMesh;
    // The corner is snapped to the mesh as well; its raw position is the last resort.
    return onGround(draw.corner).value_or(draw.corner);
}

NF_COMPONENT(AgentRandom) {}
