// What the game program prints on the terminal: warnings and errors always, debug lines only when
// asked, by --log debug or by the environment variable NIGHTFALL_LOG. Twenty seconds of an idle
// world from a fresh data folder write a dozen debug lines ("save file not found!", "load").
#include "app/game_program.h"
#include "platform/core/case_name.h"
#include "platform/storage/scoped_data_dir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TerminalLog {
    const char* name;
    std::vector<std::string> log; // the --log option, if any
    const char* variable;         // NIGHTFALL_LOG
    bool debugShown;
    const char* warning; // a warning line expected among the output, or empty
};

class TerminalLogTest : public ::testing::TestWithParam<TerminalLog> {};

// The lines of `err` that are no warning or error.
std::vector<std::string> debugLines(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("warning: ") && !line.starts_with("error: "))
            lines.push_back(line);
    return lines;
}

TEST_P(TerminalLogTest, DebugLinesOnlyWhenAsked) {
    const TerminalLog& c = GetParam();
    nf::test::ScopedDataDir dir;
    std::vector<std::string> args{
        "--headless", "--scene", "1", "--seconds", "20", "--data-dir", (dir / "data").string()};
    args.insert(args.end(), c.log.begin(), c.log.end());
    const nf::test::GameRun run = nf::test::runGameProgram(args, dir.path(), c.variable);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> debug = debugLines(run.err);
    if (c.debugShown) {
        EXPECT_NE(std::find(debug.begin(), debug.end(), "save file not found!"), debug.end())
            << run.err;
    } else {
        EXPECT_TRUE(debug.empty()) << run.err;
    }
    if (*c.warning)
        EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
    else
        EXPECT_EQ(run.err.find("warning: "), std::string::npos)
            << "an idle world warns of nothing:\n"
            << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalLogTest,
    ::testing::Values(
        TerminalLog{"by default", {}, "", false, ""},
        TerminalLog{"with log debug", {"--log", "debug"}, "", true, ""},
        TerminalLog{"with the variable", {}, "debug", true, ""},
        TerminalLog{"log warning over the variable", {"--log", "warning"}, "debug", false, ""},
        TerminalLog{"an unknown variable value",
                    {},
                    "loud",
                    false,
                    "warning: NIGHTFALL_LOG takes debug or warning, not \"loud\""}),
    nf::test::caseName<TerminalLog>);

} // namespace
