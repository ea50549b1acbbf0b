/*
 * Builds the world the soldier benchmarks run in, twice from one set of numbers: as triangles for
 * the navigation mesh and as box colliders for physics. The triangles, the mesh and the animator
 * controller are function-local statics, built on first use and shared by later scenes. A caller
 * fills a scene with addLevel and addPointsAndPlayer, then calls addSoldier once per soldier. The
 * returned references point at components that live in the scene.
 */
#include "soldier_level.h"

#include "enemies/AgentRandom.h"
#include "enemies/EnemyController.h"
#include "enemies/imSkeletonCollider.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_triangles.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "player/Controllers.h"
#include "player/hud/coinsEffectWhenKillEnemy.h"

#include <string>

namespace world_bench {
namespace {

// Appends a box around the origin, then moves only the vertices from `first` on; without that
// start index each new box would shift the earlier ones again. The indices need no change.
void addBox(nf::NavBuildInput& level, nf::Vec3 center, nf::Vec3 half) {
    const size_t first = level.vertices.size();
    nf::appendBoxTriangles(half, level.vertices, level.indices);
    for (size_t i = first; i < level.vertices.size(); ++i)
        level.vertices[i] += center;
}

// One place for the crate grid, so that mesh and colliders agree. Each axis runs from -190 in
// steps of 16 while below 195, so the last centre is 194: 25 values, 625 crates. Centres sit at
// half a crate's height, which puts the bottoms at y = 0.
template <class Each> void eachCrate(Each each) {
    for (float x = -kLevelHalf + 10; x < kLevelHalf - 5; x += kCrateSpacing)
        for (float z = -kLevelHalf + 10; z < kLevelHalf - 5; z += kCrateSpacing)
            each(nf::Vec3(x, kCrateHalf.y, z));
}

// The soldier's clips: idle, run, strike and death, switched by its four parameters.
std::shared_ptr<nf::AnimatorController> soldierAnimations() {
    static const std::shared_ptr<nf::AnimatorController> controller = [] {
        auto c = std::make_shared<nf::AnimatorController>();
        // The order counts: the conditions below name a parameter by its index here, so toClose is
        // 1 and Die is 3.
        for (const char* name : {"runParameter", "toClose", "escape", "Die"})
            c->parameters.push_back({name, nf::AnimatorParameterType::Int, 0});
        // Likewise, transitions name states by position in this list: 0 idle, 1 run, 2 strike, 3
        // death.
        for (nf::ClipKind kind :
             {nf::ClipKind::Idle, nf::ClipKind::Run, nf::ClipKind::Strike, nf::ClipKind::Death})
            c->states.push_back(
                {std::to_string(static_cast<int>(kind)), nf::ProceduralClip::defaultsFor(kind)});
        using Test = nf::AnimatorCondition::Test;
        // Each row reads from, to, conditions. A running soldier whose toClose becomes 1 goes 1 to
        // 2; when both toClose and runParameter are 0 again it returns through run, 2 to 1 and
        // then 1 to 0. Die = 1 leads to death from any state.
        c->transitions = {
            {nf::AnimatorTransition::kAnyState, 3, {{3, Test::Equals, 1}}},
            {0, 1, {{0, Test::Equals, 1}, {1, Test::Equals, 0}}},
            {1, 2, {{1, Test::Equals, 1}}},
            {2, 1, {{1, Test::Equals, 0}}},
            {1, 0, {{0, Test::Equals, 0}}},
        };
        // These paths must match the names and nesting of the children that addSoldier makes.
        c->bones = {
            {nf::BoneRole::Body, "Model"},          {nf::BoneRole::Head, "Model/Head"},
            {nf::BoneRole::LeftArm, "Model/Arm L"}, {nf::BoneRole::RightArm, "Model/Arm R"},
            {nf::BoneRole::LeftLeg, "Model/Leg L"}, {nf::BoneRole::RightLeg, "Model/Leg R"}};
        return c;
    }();
    return controller;
}

nf::GameObject& child(nf::Scene& scene, nf::GameObject& parent, const char* name, nf::Vec3 at) {
    nf::GameObject& o = scene.createObject(name, &parent.transform());
    o.transform().setLocalPosition(at);
    return o;
}

} // namespace

const nf::NavBuildInput& levelInput() {
    static const nf::NavBuildInput level = [] {
        nf::NavBuildInput l;
        // Centre -0.5 and half height 0.5 put the walkable top at y = 0, where the crates stand.
        addBox(l, {0, -0.5f, 0}, {kLevelHalf, 0.5f, kLevelHalf});
        eachCrate([&l](nf::Vec3 at) { addBox(l, at, kCrateHalf); });
        return l;
    }();
    return level;
}

const std::shared_ptr<nf::NavMesh>& levelMesh() {
    // The first call pays for the whole build, so make it outside timed code; addLevel does so.
    static const std::shared_ptr<nf::NavMesh> mesh(nf::NavMesh::build(levelInput(), {}));
    return mesh;
}

void addLevel(nf::Scene& scene) {
    nf::GameObject& ground = scene.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    // Collider sizes are full extents while the mesh input takes halves, hence the doubling.
    ground.addComponent<nf::BoxCollider>().size = {2 * kLevelHalf, 1, 2 * kLevelHalf};
    eachCrate([&scene](nf::Vec3 at) {
        nf::GameObject& crate = scene.createObject("Crate");
        crate.transform().setPosition(at);
        crate.addComponent<nf::BoxCollider>().size = 2.0f * kCrateHalf;
    });
    scene.system<nf::NavigationWorld>().setMesh(levelMesh());
}

Controllers& addPointsAndPlayer(nf::Scene& scene) {
    scene.createObject("AgentRandom").addComponent<AgentRandom>();
    nf::GameObject& body = scene.createObject("thePlayer");
    body.transform().setPosition({1, 1, 1});
    body.addComponent<nf::Rigidbody>().isKinematic = true;
    body.addComponent<nf::SphereCollider>().radius = 0.5f;
    return body.addComponent<Controllers>();
}

// The hit-box and agent sizes recur in the raw benchmark's shapes and agent parameters; change
// both together or the comparison no longer covers equal work.
EnemyController& addSoldier(nf::Scene& scene, nf::Vec3 at) {
    // Paired with endBatch below, so an early return in between would leave the batch open.
    scene.beginBatch();
    nf::GameObject& root = scene.createObject("Soldier");
    root.layer = Enemy::kEnemyLayer;
    root.transform().setPosition(at);
    nf::GameObject& model = child(scene, root, "Model", {0, 0, 0});
    child(scene, model, "Head", {0, 1.58f, 0});
    child(scene, model, "Arm L", {-0.32f, 1.5f, 0});
    child(scene, model, "Arm R", {0.32f, 1.5f, 0});
    child(scene, model, "Leg L", {-0.13f, 0.93f, 0});
    child(scene, model, "Leg R", {0.13f, 0.93f, 0});
    auto& body = root.addComponent<nf::Rigidbody>();
    body.isKinematic = true;
    body.mass = 80;
    nf::GameObject& head = child(scene, root, "Head Box", {0, 1.72f, 0});
    head.layer = Enemy::kEnemyLayer;
    head.addComponent<nf::SphereCollider>().radius = 0.17f;
    head.addComponent<imSkeletonCollider>();
    nf::GameObject& torso = child(scene, root, "Body Box", {0, 0.95f, 0});
    torso.layer = Enemy::kEnemyLayer;
    torso.addComponent<nf::BoxCollider>().size = {0.55f, 1.3f, 0.35f};
    torso.addComponent<imSkeletonCollider>();
    auto& agent = root.addComponent<nf::NavMeshAgent>();
    agent.radius = 0.4f;
    agent.height = 1.8f;
    root.addComponent<nf::Animator>().controller = soldierAnimations();
    auto& soldier = root.addComponent<EnemyController>();
    soldier.gunAnimation = &child(scene, root, "Rifle", {0.3f, 1.05f, 0.25f});
    soldier.gunShot = &child(scene, root, "Rifle Aimed", {0.2f, 1.4f, 0.45f});
    nf::GameObject& muzzle = child(scene, root, "Fire Point", {0.2f, 1.4f, 0.9f});
    soldier.firePointForRaycast = &muzzle;
    soldier.muzzleFlash = &muzzle.addComponent<nf::ParticleSystem>();
    nf::GameObject& bar = child(scene, root, "Health Bar", {0, 2.25f, 0});
    soldier.healthImage = &child(scene, bar, "Fill", {0, 0, 0}).addComponent<nf::Image>();
    soldier.healthImage2 = &child(scene, bar, "Frame", {0, 0, 0}).addComponent<nf::Image>();
    nf::GameObject& coins = child(scene, root, "Coins Up", {0, 1.8f, 0});
    coins.addComponent<coinsEffectWhenKillEnemy>();
    soldier.coinsUp = &coins;
    // Makes four separate "Sound" children, one per field, written through the pointers; their
    // shared name cannot tell them apart.
    for (nf::Ref<nf::AudioSource>* source :
         {&soldier.runAudio, &soldier.blowAudio, &soldier.gunAudio, &soldier.forGunAudio})
        *source = &child(scene, root, "Sound", {0, 0, 0}).addComponent<nf::AudioSource>();
    scene.endBatch();
    return soldier;
}

} // namespace world_bench
