#pragma once
// Random points on the scene's navigation mesh, for enemies to be placed on and to roam to. One
// per game scene, created before any enemy starts; enemies reach it through `random`. Points
// lie on the mesh's main region, the ground: an enemy put on a roof or a wall top, which no walk
// from the ground reaches, could never leave it, and one sent there would stand at its foot.
#include "platform/core/math.h"
#include "platform/navigation/nav_triangles.h"
#include "platform/scene/component.h"

#include <string_view>

namespace nf {
class NavMeshAgent;
}

class AgentRandom : public nf::Component {
public:
    // The scene's instance, set when it is created (null once it is gone).
    static nf::Ref<AgentRandom> random;

    // Becomes `random` and takes the triangulation of the navigation mesh's main region.
    void awake() override;

    // [Units: m] A point of the triangle formed by three consecutive index-list entries from a
    // random place (not necessarily a triangle start), then kept on the main region: such a
    // triple can join two triangles far apart, and a point between them may lie over no
    // walkable ground, where an agent could never stand. The nearest point of the main region is
    // returned instead, or, with none near it, the triple's first corner (a vertex of the main
    // region). Without a mesh (fewer than three entries) this object's own position.
    nf::Vec3 getRandomPos();

    // Moves `object` to random points, up to kPlacementTries times, until it stands somewhere
    // else than where it was made, writing `eachTry` (when given) after every move; an object
    // that keeps drawing its own place stays there. False, with a warning, when the scene has
    // no AgentRandom.
    static constexpr int kPlacementTries = 30;
    static bool placeOnRandomPoint(nf::Transform& object, std::string_view eachTry = {});

    // Roaming: once `agent`'s object is within `arrival` [Units: m] of `target`, or the agent
    // has no path, draws the next point into `target` and sends the agent there. True when it
    // did.
    static bool roam(nf::NavMeshAgent& agent, nf::Vec3& target, float arrival);

    // Uses `triangulation` from now on (tests and tools).
    void setTriangulation(nf::NavMeshTriangulation triangulation);
    const nf::NavMeshTriangulation& triangulation() const { return navMeshData; }

private:
    // The raw draw on the triangulation, before it is kept on the mesh, and the first corner of
    // its triple.
    struct Draw {
        nf::Vec3 point;
        nf::Vec3 corner;
    };
    Draw drawPoint() const;

    nf::NavMeshTriangulation navMeshData;
};
