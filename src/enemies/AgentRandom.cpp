#include "enemies/AgentRandom.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation_world.h"
#include "platform/reflect/registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

nf::Ref<AgentRandom> AgentRandom::random;

void AgentRandom::awake() {
    random = this;
    navMeshData = gameObject().scene().system<nf::NavigationWorld>().triangulation();
}

void AgentRandom::setTriangulation(nf::NavMeshTriangulation triangulation) {
    navMeshData = std::move(triangulation);
}

nf::Vec3 AgentRandom::drawPoint() const {
    const std::vector<int>& indices = navMeshData.indices;
    const int n = static_cast<int>(indices.size());
    const int t = nf::random().range(0, n - 3);
    const nf::Vec3 a = navMeshData.vertices[indices[t]];
    const nf::Vec3 b = navMeshData.vertices[indices[t + 1]];
    const nf::Vec3 c = navMeshData.vertices[indices[t + 2]];
    const nf::Vec3 p = a + (b - a) * nf::random().value();
    return p + (c - p) * nf::random().value();
}

nf::Vec3 AgentRandom::getRandomPos() {
    if (navMeshData.indices.size() < 3) {
        nf::logWarning("AgentRandom: the scene has no navigation mesh to draw points from");
        return transform().position();
    }
    const nf::Vec3 drawn = drawPoint();
    auto& navigation = gameObject().scene().system<nf::NavigationWorld>();
    return navigation.nearestPoint(drawn).value_or(drawn);
}

NF_COMPONENT(AgentRandom) {}
