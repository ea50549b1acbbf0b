// Cost of the engine's frame with many components and many pending delayed calls.
// Goal: linear growth — the /20000 case at most 2.2 times the /10000 case.
#include "platform/app/platform_setup.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

#include <benchmark/benchmark.h>

namespace {

// A component with a little work per tick, like a typical game behaviour.
class Spinner : public nf::Component {
public:
    float angle = 0;
    int calls = 0;
    void update() override { angle += nf::Time::deltaTime() * 90.0f; }
    void ping() { ++calls; }
};

NF_COMPONENT(Spinner) {
    t.method("ping", &Spinner::ping);
}

void BM_FrameTick(benchmark::State& state) {
    nf::Engine engine{nf::platformSetup()};
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine.scene().createObject("Spinner").addComponent<Spinner>();
    engine.frame(0.0f); // starts
    for (auto _ : state)
        engine.frame(1.0f / 120.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameTick)->Arg(10000)->Arg(20000);

// Calls pending over the next ~100 s, repeating, so every tick finds a few due and re-arms them.
void BM_DelayedCalls(benchmark::State& state) {
    nf::Engine engine{nf::platformSetup()};
    const auto count = static_cast<int>(state.range(0));
    auto& holder = engine.scene().createObject("Holder");
    for (int i = 0; i < count; ++i) {
        auto& s = holder.addComponent<Spinner>();
        s.setEnabled(false); // only the calls are measured
        s.invokeRepeating("ping", 0.01f * static_cast<float>(i % 10000), 100.0f);
    }
    engine.frame(0.0f);
    for (auto _ : state)
        engine.frame(1.0f / 120.0f);
    state.counters["pending"] = static_cast<double>(engine.scheduler().pendingCalls());
}
BENCHMARK(BM_DelayedCalls)->Arg(10000)->Arg(20000);

} // namespace
