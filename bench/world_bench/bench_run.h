#pragma once
// What the world benchmarks share: a data directory of their own (the game writes its save
// record and preferences there), and timing engine frames by their physics tick alone.
#include "platform/scene/engine.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>

namespace world_bench {

class BenchDataDir {
public:
    BenchDataDir();
    ~BenchDataDir();
    BenchDataDir(const BenchDataDir&) = delete;
    BenchDataDir& operator=(const BenchDataDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs one engine frame of one physics step per iteration, each after `beforeFrame`, and
// reports the wall-clock time of the frame's physics tick (fixedUpdate and systems) as the
// iteration's time.
void measurePhysicsTicks(benchmark::State& state, nf::Engine& engine,
                         const std::function<void()>& beforeFrame);

} // namespace world_bench
