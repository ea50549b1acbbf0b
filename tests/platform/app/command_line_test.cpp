/*
 * Checks how command line arguments become an AppOptions, which lines are refused and with what
 * text, what the usage text looks like, and how percentiles are picked. Nearly every parsing test
 * hands its arguments to parseCommandLine together with kApp, whose three scenes and one command
 * set the limits and words that the expected results name. Refusals arrive as a CommandLineError
 * and are compared word for word, so rewording a message means changing it here too. The tests
 * share only that constant and can run in any order.
 */
#include "platform/app/command_line.h"
#include "platform/app/tick_report.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

// A program of three scenes and one command of its own.
const AppDescription kApp{.program = "quest",
                          .title = "Quest",
                          .dataFolder = "quest",
                          .scenes = {"the menu", "the field", "the shop"},
                          .commands = {"scores show"}};

TEST(CommandLineTest, ReadsEveryOption) {
    const AppOptions o =
        parseCommandLine({"--scene",   "1",       "--headless", "--frames",       "5",
                          "--seed",    "42",      "--data-dir", "/tmp/d",         "--size",
                          "800x600",   "--play",  "walk.rec",   "--stats",        "--watch",
                          "thePlayer", "--watch", "Car Red",    "--sample-every", "60",
                          "--autoplay"},
                         kApp);
    EXPECT_EQ(o.scene, 1);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.playFile, "walk.rec");
    EXPECT_TRUE(o.stats);
    // A repeated --watch adds to the list in the order given, where "Car Red" stays one name
    // because the space is inside a single argument.
    EXPECT_EQ(o.watch, (std::vector<std::string>{"thePlayer", "Car Red"}));
    EXPECT_EQ(o.sampleEvery, 60.0);
    // sampleEvery tells "not given" apart from a number, so an empty command line leaves it unset
    // rather than at some default period.
    EXPECT_FALSE(parseCommandLine({}, kApp).sampleEvery) << "no samples unless asked for";
    EXPECT_TRUE(o.autoplay);
    EXPECT_FALSE(parseCommandLine({}, kApp).autoplay) << "the bot plays only when asked";
}

TEST(CommandLineTest, AWindowRunCanDrawOnOpenGlEsWithAFixedStep) {
    const AppOptions o = parseCommandLine({"--gles", "--fixed-step", "--frames", "30"}, kApp);
    EXPECT_TRUE(o.gles);
    EXPECT_TRUE(o.fixedStep);
    EXPECT_FALSE(o.headless);
    const AppOptions plain = parseCommandLine({}, kApp);
    EXPECT_FALSE(plain.gles) << "desktop OpenGL unless asked";
    EXPECT_FALSE(plain.fixedStep) << "a window follows the clock unless asked";
}

TEST(CommandLineTest, WordsAreTheProgramsCommandWithItsOptionsBeforeOrAfterThem) {
    // Both lines must parse alike. In the second, the words "scores" and "show" are split by two
    // options, and "/tmp/d" and "debug" must be taken as values of those options, not as further
    // words of the command.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--data-dir", "/tmp/d", "scores", "show", "--log", "debug"},
          std::vector<std::string>{"scores", "--data-dir", "/tmp/d", "--log", "debug", "show"}}) {
        const AppOptions o = parseCommandLine(args, kApp);
        EXPECT_EQ(o.command, (std::vector<std::string>{"scores", "show"}));
        EXPECT_EQ(o.dataDir, "/tmp/d");
        EXPECT_EQ(o.log, LogLevel::Debug);
        // given holds the names of the options in the order they came, without their values;
        // requireOnlyOptions can then tell which ones a command does not take.
        EXPECT_EQ(o.given, (std::vector<std::string>{"--data-dir", "--log"}));
        // The allowed list is in another order than the options were given, which must not matter.
        EXPECT_NO_THROW(requireOnlyOptions(o, {"--log", "--data-dir"}));
    }
    const AppOptions extra = parseCommandLine({"scores", "show", "--stats"}, kApp);
    try {
        requireOnlyOptions(extra, {"--data-dir", "--log"});
        // ADD_FAILURE lets the test run on to the checks below, where FAIL would leave the
        // function here.
        ADD_FAILURE() << "a game option was taken by a command";
    } catch (const CommandLineError& e) {
        // The message names the command by its first word alone and lists the allowed options in
        // the order the caller passed them.
        EXPECT_STREQ(e.what(), "scores takes no --stats (only --data-dir, --log)");
    }
    EXPECT_TRUE(parseCommandLine({}, kApp).command.empty()) << "no words: the game runs";
    EXPECT_TRUE(parseCommandLine({"--seed", "5", "-h"}, kApp).help);
    EXPECT_EQ(parseCommandLine({"--log", "warning"}, kApp).log, LogLevel::Warning);
    EXPECT_FALSE(parseCommandLine({}, kApp).log) << "the environment decides";
}

// One refused command line and the whole text its error must carry.
struct BadLine {
    std::vector<std::string> args;
    const char* message;
};

class BadCommandLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLineTest, GivesOneClearMessage) {
    try {
        // The result is dropped because only the throw matters. An exception of another type is
        // not caught below and fails the case as well.
        parseCommandLine(GetParam().args, kApp);
        FAIL() << "accepted a bad command line";
    } catch (const CommandLineError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// The limits in these rows follow from the data: three scenes allow 0 to 2, so 3 is the first
// number refused, and 18446744073709551616 is 2^64, one more than 64 bits hold. For --call, "nan"
// and "-inf" are refused as not finite, while 1e39, beyond the range of a float, gets the message
// about the form of the whole argument. The rows that join two options test the pairing, so each
// option there must be acceptable alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLineTest,
    ::testing::Values(
        BadLine{{"--bogus"}, "unknown option \"--bogus\""},
        BadLine{{"--scene", "3"}, "--scene takes a number from 0 to 2, not \"3\""},
        BadLine{{"--frames", "ten"}, "--frames takes a number from 0 to 1000000000, not \"ten\""},
        BadLine{{"--size", "800"}, "--size takes WIDTHxHEIGHT, such as 1280x720, not \"800\""},
        BadLine{{"--seed"}, "--seed needs a value"},
        BadLine{{"--seconds", "-1"}, "--seconds takes a number from 0 to 10000000, not \"-1\""},
        BadLine{{"--seed", "18446744073709551616"},
                "--seed takes a number from 0 to 18446744073709551615, not "
                "\"18446744073709551616\""},
        BadLine{{"--data-dir", ""}, "--data-dir needs a folder name, not an empty text"},
        BadLine{{"--sample-every", "0"},
                "--sample-every takes a number from 0.001 to 10000000, not \"0\""},
        BadLine{{"--frames", "5", "--seconds", "1"}, "give --seconds or --frames, not both"},
        BadLine{{"--headless", "--gles"},
                "--gles draws in a window: it cannot be combined with --headless"},
        BadLine{{"--screenshot", "a.png", "--headless"},
                "--screenshot takes the picture a window drew: it cannot be combined with "
                "--headless"},
        BadLine{{"--call", "5:thePlayer:Controllers.TakeDamage=nan"},
                "--call takes a finite number, not \"nan\""},
        BadLine{{"--call", "5:thePlayer:Controllers.TakeDamage=-inf"},
                "--call takes a finite number, not \"-inf\""},
        BadLine{{"--call", "5:thePlayer:Controllers.TakeDamage=1e39"},
                "--call takes FRAME:OBJECT/PATH:Type.method[=NUMBER], not "
                "\"5:thePlayer:Controllers.TakeDamage=1e39\""},
        BadLine{{"--log", "loud"}, "--log takes debug or warning, not \"loud\""},
        BadLine{{"--headless", "--record", "a"},
                "--record records a window's input: it cannot be combined with --headless"},
        BadLine{{"--record", "a", "--play", "b"},
                "--record cannot be combined with --play or --timedemo"}));

TEST(CommandLineTest, WithoutAListOfScenesAnyBuildIndexIsTaken) {
    // An empty description has no scene list to give an upper limit, so 7 passes here although
    // kApp would refuse it.
    EXPECT_EQ(parseCommandLine({"--scene", "7"}, AppDescription{}).scene, 7);
}

TEST(CommandLineTest, TheUsageTextNamesTheProgramItsCommandsAndItsScenes) {
    const std::string usage = usageText(kApp);
    EXPECT_TRUE(usage.starts_with("usage: quest [--scene N] [--headless]")) << usage;
    // The 13 spaces are the width of "usage: quest ", 7 for the label and 6 for the name with its
    // space, so a longer program name moves the continuation lines further right.
    EXPECT_NE(usage.find("\n             [--data-dir DIR]"), std::string::npos)
        << "continuation lines line up after the program's name:\n"
        << usage;
    EXPECT_NE(usage.find("\n             [--gles] [--fixed-step]"), std::string::npos) << usage;
    EXPECT_NE(usage.find("\n       quest scores show\n"), std::string::npos) << usage;
    // Scenes are numbered from 0 in the order of the description's list, the same numbers --scene
    // takes.
    EXPECT_TRUE(usage.ends_with("--scene N: 0 the menu, 1 the field, 2 the shop\n")) << usage;
}

TEST(TickReportTest, PercentilesByNearestRank) {
    std::vector<float> samples;
    for (int i = 1; i <= 100; ++i)
        samples.push_back(static_cast<float>(i));
    // The samples are 1 to 100, so each value equals its rank: half of 100 is rank 50, and 0.99 of
    // 100 is rank 99. The result is one of the samples, not a mean of two neighbours, which would
    // give 50.5 here.
    EXPECT_EQ(percentile(samples, 0.5f), 50);
    EXPECT_EQ(percentile(samples, 0.99f), 99);
    // No samples give 0 instead of an error, and a single sample is the answer for a high
    // percentile too.
    EXPECT_EQ(percentile({}, 0.5f), 0);
    EXPECT_EQ(percentile({7}, 0.99f), 7);
    EXPECT_EQ(percentile(samples, 1.0f), 100) << "the whole range: the longest";
}

} // namespace
} // namespace nf
