// Recordings hold their own length: a window's recording of the lobby starts with the surface's
// size and ends with the frame it stopped at, and its replays, headless or as a timedemo in a
// window, run that many frames unless --frames or --seconds say otherwise. The window runs need
// a GL display, as the render tests do (see platform/render/gl_window.h).
#include "platform/render/gl_window.h"
#include "platform/storage/scoped_data_dir.h"
#include "shipped_run.h"

#include <string>
#include <vector>

namespace nf::test {
namespace {

class RecordedRun : public ShippedRun {
protected:
    // Frames run, as --stats counts them.
    static std::string framesRun(const std::string& out) {
        const auto at = out.find("frame ticks: ");
        return at == std::string::npos ? "none" : out.substr(at + 13, out.find(',', at) - at - 13);
    }
};

TEST_F(RecordedRun, AWindowRecordingReplaysAsLongAsItWasMade) {
    {
        const nf::testing::GlWindow probe(false);
        if (!probe) {
            ASSERT_FALSE(nf::testing::glTestsRequired()) << "no GL display: " << probe.problem();
            GTEST_SKIP() << "no GL display: " << probe.problem();
        }
    }
    const std::string file = (dataDir / "lobby.rec").string();
    {
        const nf::testing::X11VideoDriver x11;
        runInWindowUnlessHeadless(
            {"--scene", "0", "--record", file, "--frames", "120", "--size", "320x180"});
    }
    ASSERT_EQ(exitCode, 0);
    const std::string recorded = readFile(file);
    EXPECT_TRUE(recorded.starts_with("nightfall-input 1\n0 resize 320 180\n")) << recorded;
    EXPECT_TRUE(recorded.ends_with("\n120 end\n")) << recorded;

    EXPECT_EQ(framesRun(run({"--scene", "0", "--play", file, "--stats"})), "120");
    EXPECT_EQ(exitCode, 0);

    std::string timedemo;
    {
        const nf::testing::X11VideoDriver x11;
        timedemo = runInWindowUnlessHeadless({"--scene", "0", "--timedemo", file});
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(timedemo.find("timedemo: 120 frames in "), std::string::npos) << timedemo;
}

TEST_F(RecordedRun, AHeadlessReplayEndsWhereTheRecordingEndsUnlessTold) {
    struct Case {
        const char* events;
        std::vector<std::string> limit;
        const char* frames;
    };
    const Case cases[] = {
        {"30 key-down W\n90 end\n", {}, "90"},
        {"30 key-down W\n90 end\n", {"--frames", "40"}, "40"},
        {"30 key-down W\n90 end\n", {"--seconds", "2"}, "120"},
        {"0 end\n", {}, "0"},
        // Made before recordings marked their end: as long as it is asked to run.
        {"30 key-down W\n", {"--frames", "45"}, "45"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--scene", "0", "--stats", "--play",
                                      recording("run.rec", c.events)};
        args.insert(args.end(), c.limit.begin(), c.limit.end());
        EXPECT_EQ(framesRun(run(args)), c.frames) << c.events;
        EXPECT_EQ(exitCode, 0) << c.events;
    }
}

} // namespace
} // namespace nf::test
