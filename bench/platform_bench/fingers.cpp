// N fingers pressed in one frame and lifted in the next, as a recording or a touch screen hands
// them over: through Input and the UI's event system, in an engine. The cost should grow with N
// (well under a microsecond a finger), not with N squared: 300,000 fingers took 37 s when each
// new finger walked the list for a free place.
#include "platform/app/platform_setup.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/event_system.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

void press(nf::Engine& engine, std::int64_t fingers, nf::InputEvent::Kind kind) {
    nf::Input::beginFrame();
    for (std::int64_t f = 0; f < fingers; ++f)
        nf::Input::apply(
            {.kind = kind,
             .finger = f,
             .position = {static_cast<float>(f % 1000), static_cast<float>(f / 1000)}});
    nf::EventSystem::dispatchInput(engine);
}

void BM_Fingers_DownAndUpInOneFrame(benchmark::State& state) {
    nf::Engine engine{nf::platformSetup()};
    for (auto _ : state) {
        nf::Input::reset();
        press(engine, state.range(0), nf::InputEvent::Kind::FingerDown);
        press(engine, state.range(0), nf::InputEvent::Kind::FingerUp);
        nf::Input::beginFrame();
        benchmark::DoNotOptimize(nf::Input::touchCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Fingers_DownAndUpInOneFrame)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
