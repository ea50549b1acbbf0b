/*
 * Gives a benchmark a throwaway data directory and times engine frames by their physics ticks
 * alone. Callers declare the directory before the engine, so it is removed only after the engine
 * is gone. For each timed frame the list of tick times is cleared, the engine fills it, and the
 * sum becomes the iteration's time.
 */
#include "bench_run.h"

#include "platform/storage/data_dir.h"
#include "soldier_level.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace world_bench {

BenchDataDir::BenchDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nf-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
    nf::setDataDirectory(path_);
}

BenchDataDir::~BenchDataDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void measurePhysicsTicks(benchmark::State& state, nf::Engine& engine,
                         const std::function<void()>& beforeFrame) {
    nf::TickTimings timings;
    engine.collectTimings(&timings);
    std::int64_t ticks = 0;
    for (auto _ : state) {
        beforeFrame();
        timings.physicsMs.clear();
        engine.frame(kStep);
        double ms = 0;
        for (float tick : timings.physicsMs)
            ms += tick;
        ticks += static_cast<std::int64_t>(timings.physicsMs.size());
        state.SetIterationTime(ms / 1000);
    }
    // Detaches `timings`, a local that the engine must not write to once this function returns.
    engine.collectTimings(nullptr);
    // Physics ticks per frame: 1 unless the game stopped (time scale 0).
    state.counters["ticksPerFrame"] =
        static_cast<double>(ticks) /
        static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

} // namespace world_bench
