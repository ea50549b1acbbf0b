// A wave of enemy-sized objects (a capsule collider, a kinematic rigid body and a navigation
// agent on one object) spawned in one frame and destroyed in the next: through the game's
// components in an engine (BM_SpawnDestroy), and through Bullet's and Detour's own adds and
// removes of the same bodies and agents (BM_RawSpawnDestroy). Destruction takes effect at the
// end of a frame, after its tick, so both sides step their worlds twice with the whole wave in
// them and then remove it. The game should cost at most 1.5 times the
// libraries alone at both sizes.
#include "platform/app/platform_setup.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_triangles.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <bit>
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 0.02f;     // [Units: s] one physics tick per frame
constexpr float kSpacing = 1.2f;   // [Units: m] between neighbours of the spawn grid
constexpr int kRowLength = 100;    // spawn places per row of the grid
constexpr float kGroundHalf = 65;  // [Units: m] the ground spans this each way from the origin
constexpr float kRadius = 0.5f;    // [Units: m] of the capsule and of the agent
constexpr float kHeight = 2;       // [Units: m] of the capsule and of the agent
constexpr float kCrowdRadius = 1;  // [Units: m] the largest agent radius a crowd is made for
constexpr float kSpeed = 3.5f;     // [Units: m/s] the agents' defaults
constexpr float kAcceleration = 8; // [Units: m/s^2]
constexpr int kKinematicGroup = 2; // the physics world's filter groups for a kinematic body
constexpr int kKinematicMask = 1 | 8;

// Flat ground under the whole grid.
const std::shared_ptr<nf::NavMesh>& groundMesh() {
    static const std::shared_ptr<nf::NavMesh> mesh = [] {
        nf::NavBuildInput ground;
        nf::appendBoxTriangles({kGroundHalf, 0.5f, kGroundHalf}, ground.vertices, ground.indices);
        for (nf::Vec3& v : ground.vertices)
            v.y -= 0.5f;
        return std::shared_ptr<nf::NavMesh>(nf::NavMesh::build(ground, {}));
    }();
    return mesh;
}

nf::Vec3 spawnPlace(int i) {
    const float half = kRowLength * kSpacing * 0.5f;
    return {static_cast<float>(i % kRowLength) * kSpacing - half, 0,
            static_cast<float>(i / kRowLength) * kSpacing - half};
}

void BM_SpawnDestroy(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<nf::Engine>(nf::platformSetup());
        engine->scene().system<nf::NavigationWorld>().setMesh(groundMesh());
        std::vector<nf::GameObject*> spawned;
        spawned.reserve(static_cast<std::size_t>(count));
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            nf::GameObject& o = engine->scene().createObject("Soldier");
            o.transform().setPosition(spawnPlace(i));
            auto& capsule = o.addComponent<nf::CapsuleCollider>();
            capsule.radius = kRadius;
            capsule.height = kHeight;
            o.addComponent<nf::Rigidbody>().isKinematic = true;
            o.addComponent<nf::NavMeshAgent>();
            spawned.push_back(&o);
        }
        engine->frame(kStep);
        for (nf::GameObject* o : spawned)
            nf::destroy(o);
        engine->frame(kStep);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SpawnDestroy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

struct RawBody {
    btCapsuleShape capsule{kRadius, kHeight - 2 * kRadius};
    btCompoundShape compound{true, 1};
    std::unique_ptr<btRigidBody> body;
    int agent = -1;
};

void BM_RawSpawnDestroy(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const dtCrowdAgentParams params =
        nf::navCrowdAgentParams(kRadius, kHeight, kSpeed, kAcceleration);
    for (auto _ : state) {
        state.PauseTiming();
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
        // The capacity the navigation world gives a crowd of this many agents.
        crowd->init(static_cast<int>(std::bit_ceil(static_cast<unsigned>(count))), kCrowdRadius,
                    &groundMesh()->detour());
        nf::configureNavCrowd(*crowd);
        std::vector<std::unique_ptr<RawBody>> spawned;
        spawned.reserve(static_cast<std::size_t>(count));
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            auto raw = std::make_unique<RawBody>();
            const nf::Vec3 at = spawnPlace(i);
            raw->compound.addChildShape(btTransform::getIdentity(), &raw->capsule);
            raw->body = std::make_unique<btRigidBody>(0, nullptr, &raw->compound);
            raw->body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
            raw->body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            raw->body->forceActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(raw->body.get(), kKinematicGroup, kKinematicMask);
            raw->agent = crowd->addAgent(&at.x, &params);
            spawned.push_back(std::move(raw));
        }
        for (int frame = 0; frame < 2; ++frame) {
            world.stepSimulation(kStep, 0, kStep);
            crowd->update(kStep, nullptr);
        }
        for (const auto& raw : spawned) {
            world.removeRigidBody(raw->body.get());
            crowd->removeAgent(raw->agent);
        }
        spawned.clear();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RawSpawnDestroy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
