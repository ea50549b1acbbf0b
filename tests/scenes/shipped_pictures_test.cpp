// Every shipped scene drawn in a window on desktop OpenGL and on OpenGL ES, the kind of context
// a phone has: the two pictures match. Both runs start from the same seed and step by the fixed
// frame time, so they show the same moment of the game. They need a GL display, as the render
// tests do (see platform/render/gl_window.h). Set NF_RENDER_SNAPSHOT_DIR to keep the pictures.
#include "platform/core/log.h"
#include "platform/render/gl_window.h"
#include "platform/render/png_reader.h"
#include "shipped_run.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

namespace nf::test {
namespace {

constexpr int kFrames = 20;        // [Units: frames] of 1/60 s before the picture is taken
constexpr int kPictureWidth = 320; // [Units: px]
constexpr int kPictureHeight = 180;
// A channel that differs by more than this between the two pictures makes a pixel differ.
constexpr int kFarApart = 48; // [Units: 8-bit channel steps]

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // top row first
};

// How far apart two pictures of the same size are.
struct Difference {
    double meanPerChannel = 0; // [Units: 8-bit steps] [Limit: 0 to 255] over R, G and B
    double pixelsApart = 0;    // [Limit: 0 to 1] the share of pixels that differ (kFarApart)
};

Difference differenceOf(const Picture& a, const Picture& b) {
    Difference d;
    const size_t pixels = a.rgba.size() / 4;
    long total = 0;
    size_t apart = 0;
    for (size_t i = 0; i < pixels; ++i) {
        int widest = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int step = std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
            total += step;
            widest = std::max(widest, step);
        }
        apart += widest > kFarApart ? 1 : 0;
    }
    d.meanPerChannel = static_cast<double>(total) / static_cast<double>(pixels * 3);
    d.pixelsApart = static_cast<double>(apart) / static_cast<double>(pixels);
    return d;
}

// Colours told apart at 4 bits a channel: a black or one-colour frame has one or two; each
// shipped scene has about a hundred even without its UI.
size_t coloursIn(const Picture& p) {
    std::set<int> colours;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        colours.insert((p.rgba[i] >> 4) << 8 | (p.rgba[i + 1] >> 4) << 4 | p.rgba[i + 2] >> 4);
    return colours.size();
}

struct ShippedScene {
    int index;
    const char* name;
};

void PrintTo(const ShippedScene& scene, std::ostream* out) {
    *out << scene.index << " " << scene.name;
}

class ShippedPictures : public ShippedRun, public ::testing::WithParamInterface<ShippedScene> {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        for (bool es : {false, true}) {
            const nf::testing::GlWindow probe(es);
            if (!probe) {
                ASSERT_FALSE(nf::testing::glTestsRequired())
                    << "no GL display: " << probe.problem();
                GTEST_SKIP() << "no GL display: " << probe.problem();
            }
        }
    }

    // The scene after kFrames frames, as the game's screenshot wrote it, drawn on desktop GL or
    // on ES. Each run starts from an empty data folder, as the first game on a phone does.
    Picture draw(bool es) {
        waitForStoreWriter();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        const auto file = dataDir / "picture.png";
        std::vector<std::string> args{"--scene",
                                      std::to_string(GetParam().index),
                                      "--fixed-step",
                                      "--frames",
                                      std::to_string(kFrames),
                                      "--seed",
                                      "1",
                                      "--size",
                                      std::to_string(kPictureWidth) + "x" +
                                          std::to_string(kPictureHeight),
                                      "--screenshot",
                                      file.string()};
        if (es)
            args.push_back("--gles");
        LogCapture log;
        {
            const nf::testing::X11VideoDriver x11;
            runInWindowUnlessHeadless(args);
        }
        EXPECT_EQ(exitCode, 0) << "the run in a window failed (see its messages above)";
        const bool drewOnEs = std::any_of(log.lines().begin(), log.lines().end(), [](auto& line) {
            return line.starts_with("drawing on OpenGL ES");
        });
        EXPECT_EQ(drewOnEs, es) << (es ? "asked for ES, the game drew on desktop GL"
                                       : "the game drew on ES unasked");
        for (const std::string& line : log.lines())
            EXPECT_FALSE(line.starts_with("the GL refused")) << line;
        Picture picture;
        picture.rgba = nf::testing::readPng(file, picture.width, picture.height);
        keep(file, es);
        return picture;
    }

    void keep(const std::filesystem::path& file, bool es) const {
        const char* dir = std::getenv("NF_RENDER_SNAPSHOT_DIR");
        if (!dir || !std::filesystem::exists(file))
            return;
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(
            file,
            std::filesystem::path(dir) /
                (std::string("scene_") + GetParam().name + (es ? "_es.png" : "_gl.png")),
            std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_P(ShippedPictures, DrawTheSameOnOpenGlEsAsOnDesktopGl) {
    const Picture desktop = draw(false);
    const Picture es = draw(true);
    ASSERT_EQ(desktop.width, kPictureWidth);
    ASSERT_EQ(desktop.height, kPictureHeight);
    ASSERT_EQ(es.width, desktop.width);
    ASSERT_EQ(es.height, desktop.height);
    EXPECT_GT(coloursIn(desktop), 32u) << "desktop GL drew a scene, not a flat frame";
    EXPECT_GT(coloursIn(es), 32u) << "ES drew a scene, not a flat frame";

    const Difference d = differenceOf(desktop, es);
    RecordProperty("mean_difference_per_channel", std::to_string(d.meanPerChannel));
    RecordProperty("share_of_pixels_apart", std::to_string(d.pixelsApart));
    // Rounding of the two shader dialects may move a few edge pixels (on llvmpipe none); a
    // missing pass, panel or view moves thousands (without the UI: 4000 to 10000 of 57600).
    EXPECT_LT(d.meanPerChannel, 0.5) << "the ES picture strays from the desktop one";
    EXPECT_LT(d.pixelsApart, 0.002) << "pixels differ by more than " << kFarApart << " steps";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedPictures,
                         ::testing::Values(ShippedScene{0, "Lobby"}, ShippedScene{1, "World"},
                                           ShippedScene{2, "Shop"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nf::test
