// One physics tick of a whole small world: a height-field terrain, 200 static boxes, 50 rigid
// bodies tumbling on it, 40 agents walking between random points and one car driving in a
// circle, all in one engine scene, as a game world steps them.
#include "platform/app/platform_setup.h"
#include "platform/core/height_field.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain_collider.h"
#include "platform/scene/engine.h"
#include "platform/vehicle/car_controller.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 0.02f; // [Units: s] one physics tick
constexpr unsigned kSeed = 5;

// The size goes into the object's scale while the collider keeps its default size, and no
// Rigidbody is added, so the box stays static.
nf::GameObject& staticBox(nf::Scene& scene, nf::Vec3 at, nf::Vec3 size) {
    nf::GameObject& o = scene.createObject("Crate");
    o.transform().setPosition(at);
    o.transform().setLocalScale(size);
    o.addComponent<nf::BoxCollider>();
    return o;
}

// Builds the car as one body with a box collider and four child objects for the wheels, which the
// controller finds through its four references.
nf::CarController& car(nf::Scene& scene, nf::Vec3 at) {
    nf::GameObject& root = scene.createObject("Car");
    root.transform().setPosition(at);
    auto& body = root.addComponent<nf::Rigidbody>();
    body.mass = 1200;
    root.addComponent<nf::BoxCollider>().size = {1.9f, 1.1f, 4.4f};
    // Offsets from the car's root, in the order the references are assigned below: front left,
    // front right, rear left, rear right. Reordering them would swap wheels.
    const nf::Vec3 wheels[] = {
        {-0.85f, -0.3f, 1.4f}, {0.85f, -0.3f, 1.4f}, {-0.85f, -0.3f, -1.4f}, {0.85f, -0.3f, -1.4f}};
    std::vector<nf::GameObject*> wheelObjects;
    for (const nf::Vec3& w : wheels) {
        nf::GameObject& wheel = scene.createObject("Wheel", &root.transform());
        wheel.transform().setLocalPosition(w);
        wheelObjects.push_back(&wheel);
    }
    // All four wheel references are set before the batch closes, so keep the assignments between
    // the two calls.
    scene.beginBatch();
    auto& controller = root.addComponent<nf::CarController>();
    controller.wheelFrontLeft = wheelObjects[0];
    controller.wheelFrontRight = wheelObjects[1];
    controller.wheelRearLeft = wheelObjects[2];
    controller.wheelRearRight = wheelObjects[3];
    scene.endBatch();
    return controller;
}

void BM_Step_World(benchmark::State& state) {
    nf::Engine engine{nf::platformSetup()};
    nf::Scene& scene = engine.scene();
    // One seeded generator serves boxes, balls, walkers and their goals in turn, so an extra draw
    // anywhere shifts all that follow it.
    nf::Random random(kSeed);

    nf::HeightFieldRecipe recipe;
    // The ground spans -100 to 100 on both axes, which leaves a margin round the boxes (within 90)
    // and the balls (within 80).
    recipe.origin = {-100, 0, -100};
    recipe.size = {200, 200};
    recipe.cellSize = 2;
    recipe.noiseAmplitude = 1.5f;
    auto field = std::make_shared<nf::HeightField>(nf::makeHeightField(recipe));
    scene.createObject("Terrain").addComponent<nf::TerrainCollider>().heightField = field;

    for (int i = 0; i < 200; ++i) {
        const float x = random.range(-90.0f, 90.0f);
        const float z = random.range(-90.0f, 90.0f);
        // Half the box's height of 2 is added, so its base is level with the ground under its
        // centre.
        staticBox(scene, {x, field->heightAt(x, z) + 1, z}, {2, 2, 2});
    }
    for (int i = 0; i < 50; ++i) {
        nf::GameObject& ball = scene.createObject("Ball");
        const float x = random.range(-80.0f, 80.0f);
        const float z = random.range(-80.0f, 80.0f);
        // Centres start 3 to 8 m above the ground, so the balls fall and then tumble during the
        // timed steps.
        ball.transform().setPosition({x, field->heightAt(x, z) + 3 + random.range(0.0f, 5.0f), z});
        ball.addComponent<nf::SphereCollider>().radius = 0.5f;
        ball.addComponent<nf::Rigidbody>().mass = 5;
    }
    nf::CarController& driven = car(scene, {0, field->heightAt(0, 0) + 2, 0});

    scene.system<nf::NavigationWorld>().cacheLargeMeshes = false; // no files from a benchmark
    engine.frame(kStep); // builds the navigation mesh from the static geometry
    std::vector<nf::NavMeshAgent*> agents;
    // Fetched after the frame that builds it, and used for the walkers' start points and for every
    // later goal.
    nf::NavMesh* mesh = scene.system<nf::NavigationWorld>().mesh();
    for (int i = 0; i < 40; ++i) {
        nf::GameObject& walker = scene.createObject("Walker");
        walker.transform().setPosition(mesh->randomPoint(random).value_or(nf::Vec3(0)));
        agents.push_back(&walker.addComponent<nf::NavMeshAgent>());
    }
    // Takes the new walkers through one frame before timing begins.
    engine.frame(kStep);

    for (auto _ : state) {
        // Only agents without a path get a new goal, and choosing it counts towards the measured
        // time.
        for (nf::NavMeshAgent* a : agents)
            if (!a->hasPath())
                a->setDestination(mesh->randomPoint(random).value_or(nf::Vec3(0)));
        driven.Move(0.5f, 0.6f, 0, 0);
        engine.frame(kStep);
    }
}
BENCHMARK(BM_Step_World)->Unit(benchmark::kMicrosecond);

} // namespace
