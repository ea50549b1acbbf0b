// The UI pass drawing a hand-made draw list into a real window (see gl_window.h).
#include "gl_window.h"
#include "platform/render/gl/gl_ui_pass.h"

#include <array>

namespace nf::testing {
namespace {

// A quad over the pixel rectangle from `low` to `high`.
UiQuad quad(Vec2 low, Vec2 high, Color color) {
    // Corners go low-left, low-right, high-left, high-right: row by row, not around the edge. In
    // each corner the third pair is the second with its y turned over, (0, 0) beside (0, 1),
    // because screen y grows upwards here while a picture's rows start at the top.
    UiQuad q;
    q.corners = {{{low, {0, 0}, {0, 1}},
                  {{high.x, low.y}, {1, 0}, {1, 1}},
                  {{low.x, high.y}, {0, 1}, {0, 0}},
                  {high, {1, 1}, {1, 0}}}};
    q.color = color;
    q.sizePixels = high - low;
    return q;
}

class GlUiPassTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Either way out of this block leaves SetUp before a pass exists, and gtest then skips the
        // test body but still runs TearDown, where resetting an empty pointer does nothing.
        if (!window) {
            ASSERT_FALSE(glTestsRequired()) << "no GL display: " << window.problem();
            GTEST_SKIP() << "no GL display: " << window.problem();
        }
        std::string error;
        pass = GlUiPass::create(error);
        ASSERT_TRUE(pass) << error;
        // The list's screen matches the window, so quad coordinates are the same pixels that
        // Picture::at reads.
        list.screen = Vec2(kWidth, kHeight);
    }
    void TearDown() override { pass.reset(); }

    // Reads framebuffer 0 straight after drawing, with no buffer swap in between, since a swap may
    // leave the back buffer undefined.
    Picture drawOnBlack() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        pass->draw(list);
        return Picture::read(0, kWidth, kHeight);
    }

    // Declared before the pass, so the context exists first and is destroyed last.
    GlWindow window{GetParam()};
    std::unique_ptr<GlUiPass> pass;
    UiDrawList list;
};

TEST_P(GlUiPassTest, QuadsAreDrawnInOrderWithTheirShapesFillsAndPictures) {
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    list.quads.push_back(quad(Vec2(0, 0), Vec2(160, 120), red));
    // The reference is finished with before the next quad is added, as growing the list may move
    // its quads.
    UiQuad& dot = list.quads.emplace_back(quad(Vec2(40, 20), Vec2(120, 100), green));
    // Drawn as a disc of radius 40 around (80, 60). The probe at (42, 22) is about 54 px from that
    // centre, so it must still show the red below.
    dot.shape = 2;
    UiQuad& bar = list.quads.emplace_back(quad(Vec2(160, 0), Vec2(320, 40), blue));
    bar.fillMethod = 1;
    // The bar spans x 160 to 320, so half full ends at 240: the probe at 200 is inside, the one at
    // 280 outside.
    bar.fillAmount = 0.5f;
    // A picture 2 px wide: its left column black, its right white; rows from the top.
    const std::array<std::uint8_t, 16> halves{0, 0, 0, 255, 255, 255, 255, 255,
                                              0, 0, 0, 255, 255, 255, 255, 255};
    list.pictures.push_back(UiPicture{7, 2, 2, halves.data()});
    list.quads.push_back(quad(Vec2(160, 120), Vec2(320, 240), Color(1, 1, 0, 1)));
    list.quads.back().pictureId = 7;
    list.quads.push_back(quad(Vec2(0, 200), Vec2(20, 240), Color(1, 1, 1, 0.5f)));

    // Switched on beforehand so that the check below can tell a restored state from one merely
    // left off.
    glEnable(GL_DEPTH_TEST);
    const Picture picture = drawOnBlack();
    EXPECT_EQ(pass->uploads(), 1) << "every quad's vertices in one upload";
    // Quads batch only with neighbours using the same picture. The last plain quad cannot join the
    // first batch without breaking the drawing order.
    EXPECT_EQ(pass->drawCalls(), 3) << "plain ones, the picture, plain again";
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "depth testing is left as it was";
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    EXPECT_EQ(picture.at(Vec2(5, 5)), Vec3(1, 0, 0)) << "the red rectangle";
    EXPECT_EQ(picture.at(Vec2(80, 60)), Vec3(0, 1, 0)) << "the dot on top of it";
    EXPECT_EQ(picture.at(Vec2(42, 22)), Vec3(1, 0, 0)) << "the dot is round: its corner is red";
    EXPECT_EQ(picture.at(Vec2(200, 20)), Vec3(0, 0, 1)) << "the bar's filled left half";
    EXPECT_EQ(picture.at(Vec2(280, 20)), Vec3(0)) << "the bar's empty right half";
    EXPECT_LT(brightness(picture.at(Vec2(170, 180))), 0.05f) << "the picture's black side";
    EXPECT_EQ(picture.at(Vec2(310, 180)), Vec3(1, 1, 0)) << "its white side times yellow";
    EXPECT_NEAR(picture.at(Vec2(10, 220)).x, 0.5f, 0.01f) << "half see-through white";
    glDisable(GL_DEPTH_TEST);
}

TEST_P(GlUiPassTest, APictureIsCopiedOnceAndLetGoWhenTheListNoLongerHoldsIt) {
    std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    list.pictures.push_back(UiPicture{1, 1, 1, white.data()});
    list.quads.push_back(quad(Vec2(0), Vec2(kWidth, kHeight), Color(0, 1, 0, 1)));
    list.quads.back().pictureId = 1;
    EXPECT_EQ(drawOnBlack().at(Vec2(10)), Vec3(0, 1, 0));
    // Same id, new bytes: a fresh copy would turn the green quad black.
    white = {0, 0, 0, 255};
    EXPECT_EQ(drawOnBlack().at(Vec2(10)), Vec3(0, 1, 0)) << "the GPU copy of picture 1 is kept";

    // The quad still names picture 1, which is now missing from the list.
    list.pictures.clear();
    EXPECT_EQ(drawOnBlack().at(Vec2(10)), Vec3(0, 1, 0)) << "a dropped picture shows as white";
    list.pictures.push_back(UiPicture{1, 1, 1, white.data()});
    // The array has held black since the change above, so black here proves a new copy was made.
    EXPECT_EQ(drawOnBlack().at(Vec2(10)), Vec3(0)) << "listed again, it is copied again";

    list.quads.clear();
    EXPECT_EQ(drawOnBlack().at(Vec2(10)), Vec3(0));
    EXPECT_EQ(pass->drawCalls(), 0);
}

// The flag reaches GlWindow through GetParam, so each test runs once per kind of context.
INSTANTIATE_TEST_SUITE_P(Contexts, GlUiPassTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OpenGLES3" : "OpenGL33"; });

} // namespace
} // namespace nf::testing
