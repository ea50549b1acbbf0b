// The game as a whole, as a person runs it headless: 600 s of the world with the player kept
// alive (so game time never stops), `nightfall --headless --scene 1 --seconds 600 --seed 1
// --call 1:thePlayer:Controllers.TakeDamage=-1000000`, in a data folder of its own. Reports
// the process's wall time, the game seconds it plays per second and its peak resident memory.
// Goals: 600 s in at most 2 s (300 times real time); peak resident memory at most 50 MB.
#include "bench_run.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace world_bench {
namespace {

constexpr double kGameSeconds = 600;

void BM_HeadlessWorld(benchmark::State& state) {
    BenchDataDir dataDir;
    std::vector<std::string> args = {NF_GAME_BINARY, "--content",
                                     NF_SOURCE_DIR,  "--headless",
                                     "--scene",      "1",
                                     "--seconds",    "600",
                                     "--seed",       "1",
                                     "--call",       "1:thePlayer:Controllers.TakeDamage=-1000000",
                                     "--data-dir",   dataDir.path().string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // What the game prints (the enemies' debug lines) would only slow the figure down.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    long peakKb = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not end well");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    posix_spawn_file_actions_destroy(&quiet);
    state.counters["gameSecondsPerSecond"] = benchmark::Counter(
        kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peakResidentKB"] = static_cast<double>(peakKb);
}
BENCHMARK(BM_HeadlessWorld)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace world_bench
