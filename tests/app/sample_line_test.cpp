// The sample lines of a long run, from the game program itself: one whole line per sample on
// stdout at each period of game time, with every figure there and sane for a loaded world.
#include "app/game_program.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Picks the samples out of whatever else the program prints on stdout, in the order printed.
std::vector<nlohmann::json> samplesIn(const std::string& out) {
    std::vector<nlohmann::json> samples;
    std::istringstream lines(out);
    // The prefix "sample: " is 8 characters long and the rest of the line must be a whole JSON
    // value. A torn line makes parse() throw, which fails the test.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("sample: "))
            samples.push_back(nlohmann::json::parse(line.substr(8)));
    return samples;
}

// Two seconds sampled every second give samples at 1 and 2, with none at 0.
TEST(SampleLineTest, TheWorldSampledEverySecondForTwoSeconds) {
    nf::test::ScopedDataDir dir;
    const nf::test::GameRun run =
        nf::test::runGameProgram({"--headless", "--scene", "1", "--seconds", "2", "--sample-every",
                                  "1", "--seed", "1", "--data-dir", dir.path().string()},
                                 dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<nlohmann::json> samples = samplesIn(run.out);
    // Stops the test on a wrong count, since the checks below index both samples.
    ASSERT_EQ(samples.size(), 2u) << run.out;
    EXPECT_EQ(samples[0]["gameSeconds"], 1.0);
    EXPECT_EQ(samples[1]["gameSeconds"], 2.0);
    for (const nlohmann::json& sample : samples) {
        EXPECT_EQ(sample["scene"], 1);
        // A loaded world has at least one of each of these, so zero would mean a figure that was
        // never filled in.
        for (const char* key : {"rssKb", "openFiles", "objects", "components", "bodies",
                                "colliders", "navAgents", "voices", "assets"})
            EXPECT_GT(sample[key].get<long>(), 0) << key << " in " << sample.dump();
        // These may well be zero at the moment of a sample, so only a negative count is wrong.
        for (const char* key : {"pendingDestroy", "delayedCalls", "waitingTasks"})
            EXPECT_GE(sample[key].get<long>(), 0) << key << " in " << sample.dump();
    }
}

TEST(SampleLineTest, NoSamplesUnlessAskedFor) {
    nf::test::ScopedDataDir dir;
    const nf::test::GameRun run = nf::test::runGameProgram(
        {"--headless", "--frames", "2", "--data-dir", dir.path().string()}, dir.path());
    // Checked first because a run that failed early would print no samples either and pass for the
    // wrong reason.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(samplesIn(run.out).empty()) << run.out;
}

} // namespace
