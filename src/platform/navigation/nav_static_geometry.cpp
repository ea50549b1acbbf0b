/*
 * Gathers the world triangles of the scene's static colliders into one shared vertex and index
 * list, to which each accepted collider appends; with none accepted, the lists stay empty.
 */
#include "platform/navigation/nav_static_geometry.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace nf {

NavBuildInput collectStaticGeometry(const Scene& scene) {
    NavBuildInput input;
    for (const Collider* collider : scene.findAll<Collider>())
        if (collider->enabled() && collider->isStaticGeometry() &&
            !collider->gameObject().getComponentInParent<NavMeshAgent>())
            collider->appendWorldTriangles(input.vertices, input.indices);
    return input;
}

} // namespace nf
