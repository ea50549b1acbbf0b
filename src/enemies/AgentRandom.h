#pragma once
// Random points on the scene's navigation mesh, for enemies to be placed on and to roam to. One
// per game scene, created before any enemy starts; enemies reach it through `random`.
#include "platform/core/math.h"
#include "platform/navigation/nav_triangles.h"
#include "platform/scene/component.h"

class AgentRandom : public nf::Component {
public:
    // The scene's instance, set when it is created (null once it is gone).
    static nf::Ref<AgentRandom> random;

    // Becomes `random` and takes the navigation mesh's triangulation.
    void awake() override;

    // [Units: m] A point of the triangle formed by three consecutive index-list entries from a
    // random place (not necessarily a triangle start), then kept on the mesh: such a triple can
    // join two triangles far apart, and a point between them may lie over no walkable ground,
    // where an agent could never stand. The nearest mesh point is returned instead (the drawn
    // point itself when no mesh is near). Without a mesh (fewer than three entries) this
    // object's own position.
    nf::Vec3 getRandomPos();

    // Uses `triangulation` from now on (tests and tools).
    void setTriangulation(nf::NavMeshTriangulation triangulation);
    const nf::NavMeshTriangulation& triangulation() const { return navMeshData; }

private:
    // The raw draw on the triangulation, before it is kept on the mesh.
    nf::Vec3 drawPoint() const;

    nf::NavMeshTriangulation navMeshData;
};
