// Ray casts against a terrain and 200 boxes: through the engine's query (layer masks, triggers,
// the hit converted to engine types) and through Bullet directly, on the same world.
#include "platform/app/platform_setup.h"
#include "platform/core/height_field.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/terrain_collider.h"
#include "platform/scene/engine.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace {

// Times the same 1000 rays in two ways over one kind of scene. RaycastScene builds the terrain,
// the boxes and the rays, then runs one frame, and each benchmark makes its own copy before its
// timed loop starts. Because the random seed is fixed, both copies hold the same boxes and rays,
// so the two times can be set side by side.
constexpr int kRays = 1000;
constexpr int kBoxes = 200;
constexpr float kRayLength = 400; // [Units: m]

struct RaycastScene {
    RaycastScene() {
        nf::HeightFieldRecipe recipe;
        recipe.origin = {-300, 0, -300};
        recipe.size = {600, 600};
        recipe.cellSize = 4;
        recipe.noiseAmplitude = 3;
        recipe.hills = {{{100, 50}, 80, 30}, {{-150, -100}, 60, -10}};
        auto field = std::make_shared<nf::HeightField>(nf::makeHeightField(recipe));
        engine.scene().createObject("Ground").addComponent<nf::TerrainCollider>().heightField =
            field;
        nf::Random random(42);
        for (int i = 0; i < kBoxes; ++i) {
            nf::GameObject& box = engine.scene().createObject("Box");
            const float x = random.range(-250.0f, 250.0f);
            const float z = random.range(-250.0f, 250.0f);
            // The box's centre is 2 m above the ground whatever its height, which is 1 to 6 m: a 6
            // m box reaches 1 m below the surface there, while a 1 m box hangs 1.5 m above it.
            box.transform().setPosition({x, field->heightAt(x, z) + 2, z});
            box.transform().setEulerAngles({0, random.range(0.0f, 360.0f), 0});
            // Boxes 0, 3, 6 and so on, 67 of the 200, go on layer 10, so the layer mask has more
            // than one layer to deal with.
            box.layer = i % 3 == 0 ? 10 : 0;
            box.addComponent<nf::BoxCollider>().size = {
                random.range(1.0f, 8.0f), random.range(1.0f, 6.0f), random.range(1.0f, 8.0f)};
        }
        // Rays from head height over the map, level or looking down, as shots and ground probes.
        for (int i = 0; i < kRays; ++i) {
            const float x = random.range(-250.0f, 250.0f);
            const float z = random.range(-250.0f, 250.0f);
            origins.push_back({x, field->heightAt(x, z) + 1.7f, z});
            nf::Vec3 direction = random.insideUnitSphere();
            // Folding y downwards and then taking off another 0.05 leaves it at -0.05 or less, so
            // the vector can't be zero when normalized and no ray climbs.
            direction.y = -std::abs(direction.y);
            directions.push_back(nf::normalizedOrZero(direction + nf::Vec3(0, -0.05f, 0)));
        }
        engine.frame(0.02f); // places everything in the world
    }

    nf::Engine engine{nf::platformSetup()};
    std::vector<nf::Vec3> origins, directions;
};

void BM_Raycast_Layer(benchmark::State& state) {
    RaycastScene scene;
    int hits = 0;
    for (auto _ : state)
        for (std::size_t i = 0; i < scene.origins.size(); ++i) {
            nf::RaycastHit hit;
            hits += nf::Physics::raycast(scene.origins[i], scene.directions[i], kRayLength,
                                         nf::kDefaultRaycastLayers, hit);
            benchmark::DoNotOptimize(hit);
        }
    state.counters["hits/pass"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast_Layer);

void BM_Raycast_Raw(benchmark::State& state) {
    RaycastScene scene;
    btDiscreteDynamicsWorld& world = scene.engine.scene().system<nf::PhysicsWorld>().bullet();
    int hits = 0;
    for (auto _ : state)
        for (std::size_t i = 0; i < scene.origins.size(); ++i) {
            const btVector3 from = nf::toBt(scene.origins[i]);
            const btVector3 to = nf::toBt(scene.origins[i] + scene.directions[i] * kRayLength);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            world.rayTest(from, to, callback);
            hits += callback.hasHit();
            benchmark::DoNotOptimize(callback.m_hitPointWorld);
        }
    state.counters["hits/pass"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast_Raw);

// The ground below one point, asked by 20 askers in one state of the world and then again in
// the next, as the chasing animals ask for the ground below the player in each tick.
void BM_Raycast_SharedInATick(benchmark::State& state) {
    constexpr int kAskers = 20;
    RaycastScene scene;
    nf::PhysicsWorld& world = scene.engine.scene().system<nf::PhysicsWorld>();
    size_t tick = 0;
    for (auto _ : state) {
        world.syncTransforms(); // the next tick
        const nf::Vec3 below = scene.origins[tick++ % kRays];
        for (int asker = 0; asker < kAskers; ++asker) {
            nf::RaycastHit hit;
            nf::Physics::raycast(below, {0, -1, 0}, nf::kInfiniteDistance,
                                 nf::kDefaultRaycastLayers, hit);
            benchmark::DoNotOptimize(hit);
        }
    }
    state.SetItemsProcessed(state.iterations() * kAskers);
}
BENCHMARK(BM_Raycast_SharedInATick);

} // namespace
