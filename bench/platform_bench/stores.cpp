// What a kill costs the main thread in the preferences store: four changes and the end-of-frame
// hand-off to the writer thread, against writing the same store on the spot as it used to be.
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/preferences.h"
#include "platform/storage/write_behind.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A data directory of this process's own, removed once the writer has finished with it.
class BenchDataDir {
public:
    BenchDataDir()
        : path_(std::filesystem::temp_directory_path() /
                ("nf-stores-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        nf::setDataDirectory(path_);
    }
    ~BenchDataDir() {
        nf::waitForStoreWriter();
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The four changes of a kill, with `afterEach` run after each one.
template <class AfterEach> void recordKill(nf::Preferences& prefs, AfterEach afterEach) {
    prefs.setInt("coins", prefs.getInt("coins") + 50);
    afterEach();
    prefs.setInt("allKills", prefs.getInt("allKills") + 1);
    afterEach();
    prefs.setInt("topKills", prefs.getInt("allKills"));
    afterEach();
    prefs.setInt("level", 1 + prefs.getInt("allKills") / 10);
    afterEach();
}

void BM_KillWrittenBehind(benchmark::State& state) {
    BenchDataDir dir;
    nf::Preferences& prefs = nf::preferences();
    for (auto _ : state) {
        recordKill(prefs, [] {});
        nf::flushStoresAtFrameEnd();
    }
}
BENCHMARK(BM_KillWrittenBehind)->Unit(benchmark::kMicrosecond);

// The old way: every change a whole atomic rewrite, flushed to disk, on the main thread.
void BM_KillWrittenOnTheSpot(benchmark::State& state) {
    BenchDataDir dir;
    nf::Preferences& prefs = nf::preferences();
    const std::filesystem::path file = dir.path() / "prefs.json";
    for (auto _ : state) {
        recordKill(prefs, [&] {
            const std::string text = prefs.all().dump();
            nf::writeFileAtomically(
                file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, nullptr);
        });
    }
}
BENCHMARK(BM_KillWrittenOnTheSpot)->Unit(benchmark::kMillisecond);

} // namespace
