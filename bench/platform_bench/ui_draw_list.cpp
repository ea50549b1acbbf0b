// Laying out a game HUD into its draw list once a frame: 40 images (bars, buttons, a radial
// wheel) and 20 unchanged labels on a 1280 x 720 screen, as the window front end does before
// the GL UI pass draws it.
#include "platform/app/platform_setup.h"
#include "platform/input/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_list_builder.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

nf::GameObject& panel(nf::Scene& scene, nf::GameObject& parent, int i) {
    nf::GameObject& o = scene.createObject("Panel" + std::to_string(i), &parent.transform());
    auto& rt = o.addComponent<nf::RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = nf::Vec2(0);
    rt.sizeDelta = nf::Vec2(120, 60);
    rt.setAnchoredPosition(
        nf::Vec2(static_cast<float>(i % 10) * 130, static_cast<float>(i / 10) * 70));
    return o;
}

void BM_UiDrawList_Hud(benchmark::State& state) {
    nf::Engine engine{nf::platformSetup()};
    nf::Screen::setSize({1280, 720});
    nf::Scene& scene = engine.scene();
    nf::GameObject& canvas = scene.createObject("HUD");
    canvas.addComponent<nf::Canvas>();
    for (int i = 0; i < 40; ++i) {
        nf::Image& image = panel(scene, canvas, i).addComponent<nf::Image>();
        image.shape = i % 2 ? nf::ImageShape::RoundedRectangle : nf::ImageShape::Circle;
        image.fillMethod = i % 3 ? nf::FillMethod::None : nf::FillMethod::Radial;
    }
    for (int i = 0; i < 20; ++i)
        panel(scene, canvas, i).addComponent<nf::Text>().text = "LABEL " + std::to_string(i);
    nf::UiDrawListBuilder builder;
    for (auto _ : state)
        benchmark::DoNotOptimize(builder.build(engine).quads.data());
}

} // namespace

BENCHMARK(BM_UiDrawList_Hud)->Unit(benchmark::kMicrosecond);
