/*
 * Plans a frame from two scenes, counts what it holds, then lets the subclass's draw render it and
 * add its own figures. The plan and stats stay in members until the next frame, and a record, if
 * set, receives copies. The headless form shares all of this but draws nothing, so its draw calls
 * and triangles stay 0.
 */
#include "platform/render/renderer.h"

#include "platform/render/frame_rate.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"

#include <algorithm>
#include <chrono>

namespace nf {
namespace {

class HeadlessRenderer final : public Renderer {
public:
    bool headless() const override { return true; }

protected:
    void draw(const FramePlan&, RenderStats&) override {}
};

} // namespace

void Renderer::renderScene(Scene& scene, Scene& persistent, int viewportWidth, int viewportHeight) {
    planFrame(scene, persistent, viewportWidth, viewportHeight, plan_);
    stats_ = RenderStats{};
    stats_.views = static_cast<int>(plan_.views.size());
    const int budget = QualitySettings::current().particleBudget;
    for (const CameraView& view : plan_.views) {
        stats_.items += static_cast<int>(view.opaque.size() + view.transparent.size());
        int particles = 0;
        for (std::uint32_t i : view.particleSystems)
            particles += static_cast<int>(plan_.particleSystems[i]->particles().size());
        // The budget caps each view by itself: with a budget of 500, views of 800 and 300
        // particles count 500 + 300 = 800.
        stats_.particles += std::min(particles, budget);
    }
    draw(plan_, stats_);
    FrameRate::frameDrawn(
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    // Must follow draw, which fills in the draw call and triangle counts.
    if (record_) {
        record_->drawCalls.push_back(static_cast<float>(stats_.drawCalls));
        record_->triangles.push_back(static_cast<float>(stats_.triangles));
        record_->objects.push_back(static_cast<float>(stats_.items));
    }
}

std::unique_ptr<Renderer> makeHeadlessRenderer() {
    return std::make_unique<HeadlessRenderer>();
}

} // namespace nf
