// The "render:" line of --stats: the median frame's counts and each pass's median GPU time.
#include "platform/app/render_report.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf {
namespace {

// Checks the frame of the line, then parses what follows the 8 characters of "render: ". The
// ordered JSON type keeps the keys as printed, so a dump also tests their order.
nlohmann::ordered_json lineOf(const std::string& report) {
    EXPECT_TRUE(report.starts_with("render: ")) << report;
    EXPECT_TRUE(report.ends_with("\n")) << "one whole line";
    return nlohmann::ordered_json::parse(report.substr(8));
}

TEST(RenderReport, GivesTheMedianFrameAndEachPassesMedianGpuTime) {
    RenderRecord record;
    // Each column gets its own median: draw calls sort to 60, 61, 61, 62, 90 and give 61, while
    // 1100 triangles and 420 objects come from two different frames.
    record.drawCalls = {60, 61, 90, 62, 61};
    record.triangles = {1000, 1200, 900, 5000, 1100};
    record.objects = {400, 410, 420, 430, 440};
    record.gpuTimed = true;
    // Three timed frames, one value per pass in the order of the printed keys; the slow third
    // frame does not move the medians.
    record.gpuMs = {{0, 1, 5, 0.5f, 0.25f}, {0, 1.5f, 6, 0.5f, 0.3f}, {0, 9, 40, 0.6f, 2}};
    const auto line = lineOf(renderReport(record));
    EXPECT_EQ(line.dump(), R"({"frames":5,"drawCalls":61,"triangles":1100,"objects":420,)"
                           R"("gpuMs":{"shadow":0.0,"textures":1.5,"scene":6.0,"scaleUp":0.5,)"
                           R"("ui":0.3}})");
}

TEST(RenderReport, AGlWithoutTimerQueriesShowsNullTimes) {
    RenderRecord record;
    record.drawCalls = {10};
    record.triangles = {20};
    record.objects = {5};
    const auto line = lineOf(renderReport(record));
    for (const char* pass : {"shadow", "textures", "scene", "scaleUp", "ui"})
        EXPECT_TRUE(line["gpuMs"][pass].is_null()) << pass;
    EXPECT_EQ(line["drawCalls"], 10);
}

TEST(RenderReport, NoLineWhenNothingWasDrawn) {
    EXPECT_EQ(renderReport(RenderRecord{}), "");
}

} // namespace
} // namespace nf
