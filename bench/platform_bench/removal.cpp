// Destroying 10,000 bodies, each a sphere on its own object, in one frame; and unloading a level
// of as many.
#include "platform/app/platform_setup.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 0.02f; // [Units: s] one physics tick per frame
constexpr int kBodies = 10000;

// An engine whose scene holds the balls, each stepped once in the world; the balls in order.
std::vector<nf::GameObject*> spawnBalls(nf::Engine& engine) {
    std::vector<nf::GameObject*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        nf::GameObject& o = engine.scene().createObject("Ball");
        o.transform().setPosition(
            {static_cast<float>(i % 100) * 3, 0, static_cast<float>(i / 100) * 3});
        o.addComponent<nf::SphereCollider>();
        o.addComponent<nf::Rigidbody>().useGravity = false;
        bodies.push_back(&o);
    }
    engine.frame(kStep);
    return bodies;
}

void BM_Remove_Bodies(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<nf::Engine>(nf::platformSetup());
        const std::vector<nf::GameObject*> bodies = spawnBalls(*engine);
        state.ResumeTiming();
        for (nf::GameObject* o : bodies)
            o->setActive(false);
        engine->frame(kStep);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Remove_Bodies)->Unit(benchmark::kMillisecond);

void BM_Remove_Level(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<nf::Engine>(nf::platformSetup());
        spawnBalls(*engine);
        state.ResumeTiming();
        engine->resetScene();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Remove_Level)->Unit(benchmark::kMillisecond);

} // namespace
