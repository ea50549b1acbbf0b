// Every shipped scene drawn in a window on desktop OpenGL and on OpenGL ES, the kind of context
// a phone has: the two pictures match, and so do a run's and one whose GL context was deleted and
// made again mid-run, as a phone does in the background. The runs start from the same seed and
// step by the fixed frame time, so they show the same moment of the game. They need a GL display,
// as the render tests do (see platform/render/gl_window.h). Set NF_RENDER_SNAPSHOT_DIR to keep the
// pictures.
#include "platform/app/gl_context_loss_hook.h"
#include "platform/core/log.h"
#include "platform/render/gl_window.h"
#include "platform/render/png_reader.h"
#include "platform/scene/engine.h"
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

// Two pictures of the same moment are alike: rounding of two shader dialects, or of two contexts,
// may move a few edge pixels (on llvmpipe none); a missing pass, panel or view moves thousands
// (without the UI: 4000 to 10000 of 57600).
void expectAlike(const Picture& a, const Picture& b, const char* what) {
    ASSERT_EQ(a.width, kPictureWidth) << what;
    ASSERT_EQ(a.height, kPictureHeight) << what;
    ASSERT_EQ(b.width, a.width) << what;
    ASSERT_EQ(b.height, a.height) << what;
    EXPECT_GT(coloursIn(a), 32u) << what << ": a scene, not a flat frame";
    EXPECT_GT(coloursIn(b), 32u) << what << ": a scene, not a flat frame";
    const Difference d = differenceOf(a, b);
    ::testing::Test::RecordProperty(std::string(what) + " mean_difference_per_channel",
                                    std::to_string(d.meanPerChannel));
    ::testing::Test::RecordProperty(std::string(what) + " share_of_pixels_apart",
                                    std::to_string(d.pixelsApart));
    EXPECT_LT(d.meanPerChannel, 0.5) << what << ": the pictures stray apart";
    EXPECT_LT(d.pixelsApart, 0.002)
        << what << ": pixels differ by more than " << kFarApart << " steps";
}

// Asks the window to lose its GL context before frame `frame` is drawn.
class LoseGlContext : public Component {
public:
    std::int64_t frame = 0;
    void update() override {
        if (Time::frameCount() == frame)
            loseGlContextBeforeNextFrame();
    }
};

struct ShippedScene {
    int index;
    const char* name;
    // The quality level picked in the settings panel as the game starts (it also brings that
    // level's shadows); -1: none picked, the game as it starts. Only the world has the panel.
    int quality = -1;
};

void PrintTo(const ShippedScene& scene, std::ostream* out) {
    *out << scene.index << " " << scene.name << " at quality " << scene.quality;
}

std::string nameOf(const ShippedScene& scene) {
    return std::string(scene.name) +
           (scene.quality >= 0 ? "Quality" + std::to_string(scene.quality) : "");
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
    // on ES, its context lost before frame `loseContextAt` was drawn (none when -1). Each run
    // starts from an empty data folder, as the first game on a phone does.
    Picture draw(bool es, int loseContextAt = -1) {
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
        if (GetParam().quality >= 0)
            args.insert(args.end(), {"--call", "1:HUD:SettingsMenu.setQuality=" +
                                                   std::to_string(GetParam().quality)});
        if (loseContextAt >= 0)
            installServices = [loseContextAt] {
                GameObject& hook = Engine::current().persistentScene().createObject("Lose GL");
                hook.addComponent<LoseGlContext>().frame = loseContextAt;
            };
        LogCapture log;
        {
            const nf::testing::X11VideoDriver x11;
            runInWindowUnlessHeadless(args);
        }
        installServices = {};
        EXPECT_EQ(log.count("the GL context was lost: every GPU object is made again"),
                  loseContextAt >= 0 ? 1 : 0);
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
        keep(file, std::string(es ? "_es" : "_gl") + (loseContextAt >= 0 ? "_lost" : ""));
        return picture;
    }

    void keep(const std::filesystem::path& file, const std::string& kind) const {
        const char* dir = std::getenv("NF_RENDER_SNAPSHOT_DIR");
        if (!dir || !std::filesystem::exists(file))
            return;
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(
            file, std::filesystem::path(dir) / ("scene_" + nameOf(GetParam()) + kind + ".png"),
            std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_P(ShippedPictures, DrawTheSameOnOpenGlEsAsOnDesktopGl) {
    expectAlike(draw(false), draw(true), "ES and desktop GL");
}

// Every GPU object is made again on the new context from what it was made from: meshes, the
// texture patterns, the UI's pictures and text, the render targets (the minimap's).
TEST_P(ShippedPictures, DrawTheSameAfterTheGlContextIsLostMidRun) {
    for (bool es : {false, true})
        expectAlike(draw(es), draw(es, kFrames / 2),
                    es ? "ES, its context lost" : "desktop GL, its context lost");
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedPictures,
                         ::testing::Values(ShippedScene{0, "Lobby"}, ShippedScene{1, "World"},
                                           ShippedScene{2, "Shop"}),
                         [](const auto& info) { return nameOf(info.param); });

// Every quality level draws its own way (render scale, detail, lighting, shadow filter): the
// same on both.
using LevelPictures = ShippedPictures;

TEST_P(LevelPictures, DrawTheSameInAWindowOnOpenGlEsAsOnDesktopGl) {
    expectAlike(draw(false), draw(true), "ES and desktop GL");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPictures,
                         ::testing::Values(ShippedScene{1, "World", 0}, ShippedScene{1, "World", 1},
                                           ShippedScene{1, "World", 2}, ShippedScene{1, "World", 3},
                                           ShippedScene{1, "World", 4},
                                           ShippedScene{1, "World", 5}),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
} // namespace nf::test
