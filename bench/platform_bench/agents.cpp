// One physics tick of 200 agents walking to random points of one mesh, each given a new point
// when it arrives: through the navigation layer (agent components in an engine scene, one
// engine frame of one physics step) and through Detour's crowd alone, set up alike. The layer
// should cost at most 1.3 times the crowd alone.
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/shape_triangles.h"
#include "platform/scene/engine.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kAgents = 200;
constexpr float kStep = 0.02f;   // [Units: s] one physics tick
constexpr float kHalf = 60;      // [Units: m] the level spans this each way from the origin
constexpr float kArrival = 0.1f; // [Units: m] as near as the layer counts as arrived
constexpr unsigned kSeed = 11;

void addBox(nf::NavBuildInput& level, nf::Vec3 min, nf::Vec3 max) {
    const size_t first = level.vertices.size();
    nf::appendBoxTriangles((max - min) * 0.5f, level.vertices, level.indices);
    for (size_t i = first; i < level.vertices.size(); ++i)
        level.vertices[i] += (min + max) * 0.5f;
}

// 120 x 120 m of ground with a grid of crates to walk round.
const std::shared_ptr<nf::NavMesh>& levelMesh() {
    static const std::shared_ptr<nf::NavMesh> mesh = [] {
        nf::NavBuildInput level;
        addBox(level, {-kHalf, -1, -kHalf}, {kHalf, 0, kHalf});
        for (float x = -50; x <= 50; x += 12.5f)
            for (float z = -50; z <= 50; z += 12.5f)
                addBox(level, {x - 2, 0, z - 1.5f}, {x + 2, 2, z + 1.5f});
        return std::shared_ptr<nf::NavMesh>(nf::NavMesh::build(level, {}));
    }();
    return mesh;
}

nf::Vec3 randomPoint(nf::Random& random) {
    return levelMesh()->randomPoint(random).value_or(nf::Vec3(0));
}

void BM_Agents_Layer(benchmark::State& state) {
    nf::Engine engine{nf::platformSetup()};
    engine.scene().system<nf::NavigationWorld>().setMesh(levelMesh());
    nf::Random random(kSeed);
    std::vector<nf::NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        nf::GameObject& o = engine.scene().createObject("Walker");
        o.transform().setPosition(randomPoint(random));
        agents.push_back(&o.addComponent<nf::NavMeshAgent>());
    }
    for (auto _ : state) {
        for (nf::NavMeshAgent* a : agents)
            if (!a->hasPath())
                a->setDestination(randomPoint(random));
        engine.frame(kStep);
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_Agents_Layer)->Unit(benchmark::kMicrosecond);

// The layer's test for the end of a path: the crowd's last corner is the end, and near.
bool needsTarget(const dtCrowdAgent& a) {
    if (a.targetState == DT_CROWDAGENT_TARGET_NONE || a.targetState == DT_CROWDAGENT_TARGET_FAILED)
        return true;
    if (a.targetState != DT_CROWDAGENT_TARGET_VALID || a.ncorners == 0 ||
        !(a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END))
        return false;
    float left = 0;
    const float* at = a.npos;
    for (int i = 0; i < a.ncorners; ++i) {
        const float* corner = &a.cornerVerts[i * 3];
        left += dtVdist(at, corner);
        at = corner;
    }
    return left <= kArrival;
}

void BM_Agents_Raw(benchmark::State& state) {
    nf::NavMesh& mesh = *levelMesh();
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    // The capacity and radius the layer gives a crowd of this many agents.
    crowd->init(256, 1, &mesh.detour());
    nf::configureNavCrowd(*crowd);
    const dtCrowdAgentParams params = nf::navCrowdAgentParams(0.5f, 2, 3.5f, 8);
    nf::Random random(kSeed);
    const nf::Vec3 extents = nf::NavigationWorld::kSearchHalfExtents;
    for (int i = 0; i < kAgents; ++i) {
        const nf::Vec3 p = randomPoint(random);
        crowd->addAgent(&p.x, &params);
    }
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i)
            if (needsTarget(*crowd->getAgent(i))) {
                crowd->resetMoveTarget(i);
                if (const auto target = mesh.locate(randomPoint(random), extents))
                    crowd->requestMoveTarget(i, target->polygon, &target->point.x);
            }
        crowd->update(kStep, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_Agents_Raw)->Unit(benchmark::kMicrosecond);

} // namespace
