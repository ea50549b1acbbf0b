// One physics tick of the shipped game world with its own population (soldiers, guards,
// spiders, wolves, the player, cars, pick-ups), loaded from scenes/world.json. The player is
// kept alive, so the world goes on ticking.
#include "bench_run.h"
#include "enemies/EnemyController.h"
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "player/Controllers.h"
#include "soldier_level.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace world_bench {
namespace {

constexpr int kSettleFrames = 100;

void BM_WorldTick(benchmark::State& state) {
    BenchDataDir dataDir;
    const std::filesystem::path scenes = std::filesystem::path(NF_SOURCE_DIR) / "scenes";
    nf::setPrefabDirectory(scenes / "prefabs");
    nf::Engine engine{nf::platformSetup()};
    nf::random().seed(kSeed);
    EnemyController::numOfSkeltonInGame = 2;
    engine.setSceneSource(
        [&scenes](int, nf::Scene& scene) { nf::loadSceneFile(scene, scenes / "world.json"); });
    engine.loadSceneNow(1);
    engine.frame(kStep);
    Controllers* player = engine.scene().findFirst<Controllers>();
    const auto keepAlive = [player] {
        if (player)
            player->healthBar = player->shieldBar = Controllers::kFullBar;
    };
    for (int i = 0; i < kSettleFrames; ++i) {
        keepAlive();
        engine.frame(kStep);
    }
    measurePhysicsTicks(state, engine, keepAlive);
}
BENCHMARK(BM_WorldTick)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace world_bench
