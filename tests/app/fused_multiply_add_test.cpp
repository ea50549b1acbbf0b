// The game built for a processor with fused multiply-add, as every ARM64 one is, plays the same
// game as the ordinary x86-64 build: the same seeded headless run ends in the same state. It
// would not if the compiler fused any a*b+c of the game's own code into one rounding, which
// compilers for such processors do unless told not to.
#include "app/game_program.h"
#include "platform/core/case_name.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

#ifdef NF_GAME_FMA_PROGRAM
constexpr const char* kFmaProgram = NF_GAME_FMA_PROGRAM;
#else
constexpr const char* kFmaProgram = nullptr; // built for x86-64 only, and not sanitized
#endif

bool processorHasFma() {
#ifdef __x86_64__
    return __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

struct SeededRun {
    const char* name;
    std::vector<std::string> args; // the data folder is added: a fresh one for each program
};

// What the run printed from the state digest on: the digest, the watched object, the figures.
std::string ending(const std::string& program, const SeededRun& run) {
    const nf::test::ScopedDataDir dir;
    // No connectivity probe: a wheel prize would ask the web.
    nf::test::writeFile(dir / "settings.json", R"({"probe.enabled": 0})");
    std::vector<std::string> args = run.args;
    args.insert(args.end(), {"--data-dir", dir.path().string()});
    const nf::test::GameRun outcome = nf::test::runProgram(program, args, dir.path());
    EXPECT_EQ(outcome.status, 0) << program << ", " << run.name << ":\n" << outcome.err;
    const auto digest = outcome.out.find("state digest: ");
    EXPECT_NE(digest, std::string::npos) << program << ", " << run.name << ":\n" << outcome.out;
    return digest == std::string::npos ? std::string() : outcome.out.substr(digest);
}

class FusedMultiplyAdd : public ::testing::TestWithParam<SeededRun> {};

TEST_P(FusedMultiplyAdd, TheBuildForFmaEndsASeededRunInTheSameState) {
    if (!kFmaProgram)
        GTEST_SKIP() << "no build of the game for fused multiply-add here";
    if (!processorHasFma())
        GTEST_SKIP() << "this processor has no fused multiply-add";
    EXPECT_EQ(ending(kFmaProgram, GetParam()), ending(NF_GAME_PROGRAM, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FusedMultiplyAdd,
    ::testing::Values(
        // Enemies find and fight a player who stands still: their minds, navigation and physics.
        SeededRun{"an idle player in the world",
                  {"--headless", "--scene", "1", "--frames", "900", "--seed", "1", "--stats",
                   "--watch", "thePlayer"}},
        // The bot walks, drives, shoots, dies, goes back to the lobby and buys.
        SeededRun{"the bot from the lobby",
                  {"--headless", "--autoplay", "--seconds", "120", "--seed", "1", "--stats"}}),
    nf::test::caseName<SeededRun>);

} // namespace
