#include "bench_run.h"

#include "platform/storage/data_dir.h"
#include "soldier_level.h"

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
    std::filesystem::remove_all(path_, ec);
}

void measurePhysicsTicks(benchmark::State& state, nf::Engine& engine,
                         const std::function<void()>& beforeFrame) {
    nf::TickTimings timings;
    engine.collectTimings(&timings);
    for (auto _ : state) {
        beforeFrame();
        timings.physicsMs.clear();
        engine.frame(kStep);
        double ms = 0;
        for (float tick : timings.physicsMs)
            ms += tick;
        state.SetIterationTime(ms / 1000);
    }
    engine.collectTimings(nullptr);
}

} // namespace world_bench
