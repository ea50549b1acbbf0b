// A wave of N soldiers made in one frame on the benchmark level, and the next frame, in which
// they start: each start step looks up the player and the night event by type and stands on a
// random navigation point, and the crowd takes them in. The level has no night event, so a
// lookup that scans the scene's components finds nothing after walking all of them.
// Goal: linear growth, /1000 at most 5.5 times /200.
#include "bench_run.h"
#include "enemies/EnemyController.h"
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "soldier_level.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace world_bench {
namespace {

void BM_SoldierSpawn(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    BenchDataDir dataDir;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<nf::Engine>(nf::platformSetup());
        nf::random().seed(kSeed);
        EnemyController::numOfSkeltonInGame = 2;
        nf::Scene& scene = engine->scene();
        addLevel(scene);
        addPointsAndPlayer(scene);
        engine->frame(kStep);
        nf::Random placing(kSeed);
        state.ResumeTiming();
        for (int i = 0; i < soldiers; ++i)
            addSoldier(scene, levelMesh()->randomPoint(placing).value_or(nf::Vec3(0)));
        engine->frame(kStep);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * soldiers);
}
BENCHMARK(BM_SoldierSpawn)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace world_bench
