// The frame plan of the shipped game world with its whole population (soldiers, guards, spiders,
// wolves, cars, pick-ups, 2,000 renderers), as a window works it out each frame before drawing:
// culling by view and by size, the simpler forms of far meshes, the lights, the sorting into
// instanced runs nearest first, the minimap's still picture. Beside it, the raw work of the
// same draw list: the frustum test of every item and a sort of those seen by mesh and material,
// the least any planner must do, so that the planner's own cost shows.
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/frustum.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/storage/data_dir.h"
#include "player/Controllers.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 1.0f / 60;          // [Units: s] one frame
constexpr int kSettleFrames = 120;          // enemies spread out and pick-ups land first
constexpr int kWidth = 1280, kHeight = 720; // [Units: px]

// The world loaded and played for a while, its player kept alive, in a data folder of its own.
class World {
public:
    World() : dataDir_(std::filesystem::temp_directory_path() / "nf-render-bench") {
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        nf::setDataDirectory(dataDir_);
        const std::filesystem::path scenes = std::filesystem::path(NF_SOURCE_DIR) / "scenes";
        nf::setPrefabDirectory(scenes / "prefabs");
        nf::random().seed(1);
        engine_.setSceneSource(
            [scenes](int, nf::Scene& scene) { nf::loadSceneFile(scene, scenes / "world.json"); });
        engine_.loadSceneNow(1);
        for (int i = 0; i < kSettleFrames; ++i) {
            if (auto* player = engine_.scene().findFirst<Controllers>())
                player->healthBar = player->shieldBar = Controllers::kFullBar;
            engine_.frame(kStep);
        }
    }
    ~World() { std::filesystem::remove_all(dataDir_); }

    void plan(nf::Renderer& renderer) {
        renderer.renderScene(engine_.scene(), engine_.persistentScene(), kWidth, kHeight);
    }

private:
    std::filesystem::path dataDir_;
    nf::Engine engine_{nf::platformSetup()};
};

// The player's view of the last plan: the screen camera's.
const nf::CameraView& mainView(const nf::FramePlan& plan) {
    for (const nf::CameraView& view : plan.views)
        if (!view.target)
            return view;
    return plan.views.back();
}

void BM_FramePlan_World(benchmark::State& state) {
    World world;
    const auto renderer = nf::makeHeadlessRenderer();
    for (auto _ : state) {
        world.plan(*renderer);
        benchmark::DoNotOptimize(renderer->lastFrame().views.data());
    }
    const nf::FramePlan& plan = renderer->lastFrame();
    const nf::CameraView& view = mainView(plan);
    size_t runs = 0;
    for (size_t i = 0; i < view.opaque.size(); ++i)
        runs += i == 0 || view.opaque[i].mesh != view.opaque[i - 1].mesh ||
                plan.items[view.opaque[i].item].material !=
                    plan.items[view.opaque[i - 1].item].material;
    state.counters["items"] = static_cast<double>(plan.items.size());
    state.counters["drawn"] = static_cast<double>(view.opaque.size() + view.transparent.size());
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_FramePlan_World)->Unit(benchmark::kMicrosecond);

// What the plan's items are to the raw loop: a sphere and the two keys of an instanced run.
struct RawItem {
    nf::Vec3 center;
    float radius;
    const void* mesh;
    const void* material;
};

void BM_RawDrawList_World(benchmark::State& state) {
    World world;
    const auto renderer = nf::makeHeadlessRenderer();
    world.plan(*renderer);
    const nf::FramePlan& plan = renderer->lastFrame();
    std::vector<RawItem> items;
    for (const nf::DrawItem& item : plan.items)
        items.push_back({item.center, item.radius, item.mesh, item.material});
    const nf::Frustum frustum = nf::Frustum::fromMatrix(mainView(plan).viewProjection);
    std::vector<std::uint32_t> seen;
    for (auto _ : state) {
        seen.clear();
        for (std::uint32_t i = 0; i < items.size(); ++i)
            if (frustum.intersectsSphere(items[i].center, items[i].radius))
                seen.push_back(i);
        std::sort(seen.begin(), seen.end(), [&](std::uint32_t a, std::uint32_t b) {
            return items[a].mesh != items[b].mesh ? items[a].mesh < items[b].mesh
                                                  : items[a].material < items[b].material;
        });
        benchmark::DoNotOptimize(seen.data());
    }
    state.counters["items"] = static_cast<double>(items.size());
    state.counters["drawn"] = static_cast<double>(seen.size());
}
BENCHMARK(BM_RawDrawList_World)->Unit(benchmark::kMicrosecond);

} // namespace
