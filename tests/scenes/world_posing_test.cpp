// The world's enemies are posed only where a camera sees them: twenty seconds of the shipped
// world, the player kept alive, give the cameras the same things to draw on every frame, and end
// in the same state, as the same world with every animator posed on every frame.
#include "enemies/EnemyController.h"
#include "platform/animation/animator.h"
#include "platform/app/platform_setup.h"
#include "platform/app/tick_report.h"
#include "platform/core/random.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "player/Controllers.h"
#include "shipped_run.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using WorldPosing = nf::test::ShippedRun;

constexpr int kFrames = 1200;
constexpr float kFrame = 1.0f / 60;

// Every animator of the scene data posed on every frame, seen or not.
void poseEveryAnimator(nlohmann::json& data) {
    if (data.is_object()) {
        if (data.value("type", "") == "Animator")
            data["poseUnseen"] = true;
        for (auto& [key, value] : data.items())
            poseEveryAnimator(value);
    } else if (data.is_array()) {
        for (auto& value : data)
            poseEveryAnimator(value);
    }
}

struct Played {
    std::vector<std::uint64_t> drawnPerFrame; // a hash of what the cameras draw, per frame
    int enemyPartsDrawn = 0;                  // limbs, heads and bodies in a view, over the run
    std::string endState;
};

std::uint64_t mix(std::uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// A part of an animated figure: below an object with an animator.
bool isAnimated(const nf::GameObject& part) {
    for (const nf::Transform* t = part.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<nf::Animator>())
            return true;
    return false;
}

Played play(const nlohmann::json& world) {
    Played run;
    nf::Engine engine{nf::platformSetup()};
    nf::random().seed(1);
    EnemyController::numOfSkeltonInGame = 2;
    engine.setSceneSource(
        [&world](int, nf::Scene& scene) { nf::loadSceneJson(scene, world, "world.json"); });
    engine.loadSceneNow(1);
    const std::unique_ptr<nf::Renderer> renderer = nf::makeHeadlessRenderer();
    for (int frame = 0; frame < kFrames; ++frame) {
        if (Controllers* player = engine.scene().findFirst<Controllers>())
            player->healthBar = player->shieldBar = Controllers::kFullBar;
        engine.frame(kFrame);
        renderer->renderScene(engine.scene(), engine.persistentScene(), 1280, 720);
        const nf::FramePlan& plan = renderer->lastFrame();
        // Summed, as a view's order follows where its meshes happen to lie in memory.
        std::uint64_t drawn = 0;
        for (const nf::CameraView& view : plan.views)
            for (const auto* list : {&view.opaque, &view.transparent})
                for (const nf::ViewItem& i : *list) {
                    const nf::DrawItem& item = plan.items[i.item];
                    drawn += mix(14695981039346656037ull, &item.model, sizeof item.model);
                    run.enemyPartsDrawn += isAnimated(item.renderer->gameObject());
                }
        run.drawnPerFrame.push_back(drawn);
    }
    run.endState = nf::stateReport(engine);
    return run;
}

TEST_F(WorldPosing, EnemiesPosedOnlyWhenSeenDrawAndEndAsIfPosedOnEveryFrame) {
    nlohmann::json shipped;
    std::ifstream(nf::test::kScenes / "world.json") >> shipped;
    nlohmann::json everyFrame = shipped;
    poseEveryAnimator(everyFrame);
    ASSERT_NE(shipped, everyFrame) << "the shipped enemies are posed only when seen";

    const Played whenSeen = play(shipped);
    const Played always = play(everyFrame);
    // The minimap and the player's view show enemies on every frame.
    EXPECT_GT(always.enemyPartsDrawn, kFrames * 100) << "enemies came into view";
    EXPECT_EQ(whenSeen.enemyPartsDrawn, always.enemyPartsDrawn);
    ASSERT_EQ(whenSeen.drawnPerFrame.size(), always.drawnPerFrame.size());
    for (size_t frame = 0; frame < always.drawnPerFrame.size(); ++frame)
        ASSERT_EQ(whenSeen.drawnPerFrame[frame], always.drawnPerFrame[frame])
            << "the cameras were given something else to draw in frame " << frame;
    EXPECT_EQ(whenSeen.endState, always.endState);
}

} // namespace
