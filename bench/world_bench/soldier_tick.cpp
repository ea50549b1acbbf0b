// One physics tick of N soldiers on the benchmark level, through the real components (bodies,
// hit-boxes, agents, animators and AI), with the player standing in the middle so that some
// roam, some chase, some shoot and some strike; beside it the raw work of the same size:
// Detour's crowd update of N agents and Bullet's step of N kinematic bodies like theirs.
// Goals: 1000 soldiers in at most 8.3 ms; /1000 at most 5.5 times /200; the game's tick at
// most 1.5 times the raw libraries' work.
#include "bench_run.h"
#include "enemies/EnemyController.h"
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "player/Controllers.h"
#include "soldier_level.h"

#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <memory>
#include <vector>

namespace world_bench {
namespace {

// Frames before measuring: everything starts and the crowd spreads out.
constexpr int kSettleFrames = 50;

void BM_SoldierTick(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    BenchDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    nf::random().seed(kSeed);
    EnemyController::numOfSkeltonInGame = 2;
    nf::Scene& scene = engine.scene();
    addLevel(scene);
    Controllers& player = addPointsAndPlayer(scene);
    const nf::GameObject& body = player.gameObject();
    nf::Random placing(kSeed);
    std::vector<EnemyController*> crowd;
    for (int i = 0; i < soldiers; ++i)
        crowd.push_back(
            &addSoldier(scene, levelMesh()->randomPoint(placing).value_or(nf::Vec3(0))));
    for (int i = 0; i < kSettleFrames; ++i) {
        player.healthBar = player.shieldBar = Controllers::kFullBar; // the player never dies
        engine.frame(kStep);
    }
    measurePhysicsTicks(state, engine,
                        [&player] { player.healthBar = player.shieldBar = Controllers::kFullBar; });
    state.SetItemsProcessed(state.iterations() * soldiers);
    // How many walk a path at the end, and how many had noticed the player.
    int walking = 0, noticing = 0;
    for (const EnemyController* soldier : crowd) {
        walking += soldier->agent && soldier->agent->hasPath();
        noticing += !soldier->shotIsOff || !soldier->blowIsOff ||
                    glm::distance(soldier->transform().position(), body.transform().position()) <=
                        soldier->AllowedDistance;
    }
    state.counters["walking"] = walking;
    state.counters["noticing"] = noticing;
}
BENCHMARK(BM_SoldierTick)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Bullet's part: the level's statics and one kinematic body per soldier with its two hit-boxes,
// moved to its agent's place each tick.
class RawPhysics {
public:
    explicit RawPhysics(int bodies)
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        ground_.setMargin(0);
        addStatic(ground_, {0, -0.5f, 0});
        const btBoxShape crate(btVector3(2, 1, 1.5f));
        crateShape_ = std::make_unique<btBoxShape>(crate);
        for (float x = -kLevelHalf + 10; x < kLevelHalf - 5; x += kCrateSpacing)
            for (float z = -kLevelHalf + 10; z < kLevelHalf - 5; z += kCrateSpacing)
                addStatic(*crateShape_, {x, kCrateHalf.y, z});
        btTransform head, torso;
        head.setIdentity();
        head.setOrigin({0, 1.72f, 0});
        torso.setIdentity();
        torso.setOrigin({0, 0.95f, 0});
        soldierShape_.addChildShape(head, &headShape_);
        soldierShape_.addChildShape(torso, &torsoShape_);
        for (int i = 0; i < bodies; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &soldierShape_);
            auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
            body->setCollisionFlags(body->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(body.get());
        }
    }
    ~RawPhysics() {
        for (auto& body : bodies_)
            world_.removeRigidBody(body.get());
        for (auto& body : statics_)
            world_.removeRigidBody(body.get());
    }
    void place(int i, const float* at) {
        btTransform t;
        t.setIdentity();
        t.setOrigin({at[0], at[1], at[2]});
        bodies_[static_cast<size_t>(i)]->setWorldTransform(t);
    }
    void step() { world_.stepSimulation(kStep, 1, kStep); }

private:
    void addStatic(btCollisionShape& shape, nf::Vec3 at) {
        btTransform t;
        t.setIdentity();
        t.setOrigin({at.x, at.y, at.z});
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &shape);
        info.m_startWorldTransform = t;
        auto& body = statics_.emplace_back(std::make_unique<btRigidBody>(info));
        world_.addRigidBody(body.get());
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape ground_{btVector3(kLevelHalf, 0.5f, kLevelHalf)};
    std::unique_ptr<btBoxShape> crateShape_;
    btSphereShape headShape_{0.17f};
    btBoxShape torsoShape_{btVector3(0.275f, 0.65f, 0.175f)};
    btCompoundShape soldierShape_;
    std::vector<std::unique_ptr<btRigidBody>> statics_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void BM_RawTick(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    nf::NavMesh& mesh = *levelMesh();
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    crowd->init(agents + 8, 0.4f, &mesh.detour());
    nf::configureNavCrowd(*crowd);
    const dtCrowdAgentParams params = nf::navCrowdAgentParams(0.4f, 1.8f, 3.5f, 8);
    nf::Random random(kSeed);
    const nf::Vec3 extents = nf::NavigationWorld::kSearchHalfExtents;
    for (int i = 0; i < agents; ++i) {
        const nf::Vec3 p = mesh.randomPoint(random).value_or(nf::Vec3(0));
        crowd->addAgent(&p.x, &params);
        if (const auto target = mesh.locate(mesh.randomPoint(random).value_or(p), extents))
            crowd->requestMoveTarget(i, target->polygon, &target->point.x);
    }
    RawPhysics physics(agents);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        crowd->update(kStep, nullptr);
        for (int i = 0; i < agents; ++i)
            physics.place(i, crowd->getAgent(i)->npos);
        physics.step();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations() * agents);
}
BENCHMARK(BM_RawTick)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace world_bench
