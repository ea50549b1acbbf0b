/*
 * Checks the flat list of quads and pictures that the builder makes from the scene's canvases. The
 * tests set up images and texts, call build and compare order, corners, style and picture ids,
 * with positions in screen pixels. One builder serves a whole test, because it keeps text pictures
 * from one build to the next. build returns a reference, so a value needed after a later build is
 * copied first.
 */
#include "platform/render/render_texture.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_list_builder.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

namespace nf::testing {
namespace {

using ::testing::ElementsAre;

class UiDrawListBuilderTest : public UiFixture {
protected:
    // Adds a text in a 400 x 100 box. Anchors and pivot keep their defaults, which put the box in
    // the middle of a parent canvas.
    Text& label(GameObject& parent, const std::string& name, const std::string& words) {
        GameObject& object = scene().createObject(name, &parent.transform());
        object.addComponent<RectTransform>().sizeDelta = Vec2(400, 100);
        Text& text = object.addComponent<Text>();
        text.text = words;
        return text;
    }

    UiDrawListBuilder builder;
};

// Reduces the list to its colours, which tell the quads apart because the images shown by the test
// differ in colour.
std::vector<Vec4> colorsOf(const UiDrawList& list) {
    std::vector<Vec4> colors;
    for (const UiQuad& q : list.quads)
        colors.push_back(q.color);
    return colors;
}

TEST_F(UiDrawListBuilderTest, ShownImagesBecomeQuadsInDrawingOrderWithTheirStyle) {
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    // The canvas with the higher sort order is made first, so creation order alone would give the
    // wrong result.
    GameObject& top = canvas("Top", 1);
    box(top, "OnTop", Vec2(0), Vec2(0), Vec2(10, 10)).getComponent<Image>()->color = blue;
    GameObject& root = canvas("Hud");
    GameObject& panel = box(root, "Panel", Vec2(0), Vec2(100, 200), Vec2(300, 150));
    panel.getComponent<Image>()->color = red;
    Image& wheel = *box(panel, "Wheel", Vec2(0), Vec2(0), Vec2(50, 50)).getComponent<Image>();
    wheel.color = green;
    wheel.shape = ImageShape::Circle;
    wheel.fillMethod = FillMethod::Radial;
    wheel.fillAmount = 0.25f;
    wheel.fillOrigin = 2;
    wheel.fillClockwise = false;
    // This box and the next two must leave no quad: one object is inactive, one image is disabled
    // and one has alpha 0.
    box(root, "Hidden", Vec2(0), Vec2(0), Vec2(10, 10)).setActive(false);
    box(root, "Off", Vec2(0), Vec2(0), Vec2(10, 10)).getComponent<Image>()->setEnabled(false);
    box(root, "CatchesPointersOnly", Vec2(0), Vec2(0), Vec2(10, 10)).getComponent<Image>()->color =
        Color(1, 1, 1, 0);

    const UiDrawList& list = builder.build(engine);
    EXPECT_EQ(list.screen, Vec2(1920, 1080));
    // Stops the test unless there are exactly three quads, so the indexing below stays in range.
    ASSERT_THAT(colorsOf(list), ElementsAre(red, green, blue))
        << "the panel, its child over it, then the canvas sorted on top";
    const UiQuad& p = list.quads[0];
    // Anchor and pivot at (0, 0) put this corner at the box's position; adding the size 300 x 150
    // gives (400, 350) for the opposite one.
    EXPECT_EQ(p.corners[0].position, Vec2(100, 200)) << "bottom-left";
    EXPECT_EQ(p.corners[1].position, Vec2(400, 200)) << "bottom-right";
    EXPECT_EQ(p.corners[2].position, Vec2(100, 350)) << "top-left";
    EXPECT_EQ(p.corners[3].position, Vec2(400, 350)) << "top-right";
    EXPECT_EQ(p.corners[3].shapeUv, Vec2(1, 1));
    EXPECT_EQ(p.sizePixels, Vec2(300, 150));
    // The panel set neither shape nor fill, so these are the values of the defaults.
    EXPECT_EQ(p.shape, 0);
    EXPECT_EQ(p.fillMethod, 0);
    const UiQuad& w = list.quads[1];
    EXPECT_EQ(w.corners[0].position, Vec2(100, 200)) << "at the panel's bottom-left";
    EXPECT_EQ(w.shape, static_cast<int>(ImageShape::Circle));
    EXPECT_EQ(w.fillMethod, static_cast<int>(FillMethod::Radial));
    EXPECT_FLOAT_EQ(w.fillAmount, 0.25f);
    EXPECT_EQ(w.fillOrigin, 2);
    EXPECT_FALSE(w.fillClockwise);
    EXPECT_EQ(w.cameraPicture, nullptr);
    // Id 0 stands for no picture.
    EXPECT_EQ(w.pictureId, 0u) << "plain colour";
}

TEST_F(UiDrawListBuilderTest, TheScreenSizeScalesTheLayout) {
    GameObject& root = canvas();
    box(root, "Corner", Vec2(1), Vec2(0), Vec2(192, 108));
    Screen::setSize({960, 540});
    const UiDrawList& list = builder.build(engine);
    ASSERT_EQ(list.quads.size(), 1u);
    // The scale is 960 / 1920 = 0.5, so the box is 96 x 54 pixels. Its top-right corner sits in
    // the screen's, which leaves 960 - 96 = 864 and 540 - 54 = 486.
    EXPECT_EQ(list.quads[0].corners[0].position, Vec2(864, 486));
    EXPECT_EQ(list.quads[0].corners[3].position, Vec2(960, 540));
    EXPECT_EQ(list.quads[0].sizePixels, Vec2(96, 54));
}

TEST_F(UiDrawListBuilderTest, AMinimapImageShowsItsCamerasPicture) {
    auto picture = std::make_shared<RenderTexture>("Map", 64, 64);
    GameObject& root = canvas();
    box(root, "Map", Vec2(0), Vec2(0), Vec2(64, 64)).getComponent<Image>()->texture = picture;
    const UiDrawList& list = builder.build(engine);
    ASSERT_EQ(list.quads.size(), 1u);
    // The quad carries a plain pointer, so the texture has to stay alive while the list is used;
    // the test's shared pointer sees to that here.
    EXPECT_EQ(list.quads[0].cameraPicture, picture.get());
    EXPECT_EQ(list.quads[0].corners[0].textureUv, Vec2(0, 0)) << "GL keeps its first row lowest";
}

TEST_F(UiDrawListBuilderTest, TextsArePicturesKeptUntilTheirTextChangesOrTheyGo) {
    GameObject& root = canvas();
    Text& score = label(root, "Score", "1:0");
    score.alignment = TextAlignment::TopLeft;
    const UiDrawList& first = builder.build(engine);
    ASSERT_EQ(first.quads.size(), 1u);
    ASSERT_EQ(first.pictures.size(), 1u);
    // A copy, because first refers to the builder's list and the next build may change it.
    const UiPicture picture = first.pictures[0];
    EXPECT_EQ(first.quads[0].pictureId, picture.id);
    EXPECT_GT(picture.width, 0);
    EXPECT_GT(picture.height, 0);
    EXPECT_NE(picture.rgba, nullptr);
    const Vec2 topLeft = first.quads[0].corners[2].position;
    // The box is centred at (960, 540), so its left edge is 960 - 200 = 760 and its top 540 + 50 =
    // 590.
    EXPECT_NEAR(topLeft.x, 760, 1e-3f) << "top-left aligned in its 400 x 100 box mid-screen";
    EXPECT_NEAR(topLeft.y, 590, 1e-3f) << "top-left aligned in its 400 x 100 box mid-screen";
    // Here v = 0 is at the top, while a camera's picture has it at the bottom, so the two kinds
    // need opposite mappings.
    EXPECT_EQ(first.quads[0].corners[2].textureUv, Vec2(0, 0)) << "rasters start at their top";

    EXPECT_EQ(builder.build(engine).pictures[0].id, picture.id)
        << "the same text, the same picture";
    score.text = "2:0";
    const UiDrawList& changed = builder.build(engine);
    ASSERT_EQ(changed.pictures.size(), 1u) << "the old picture is let go";
    EXPECT_NE(changed.pictures[0].id, picture.id);
    // Saved by value for the same reason as the picture above: the list is rebuilt before the
    // comparison.
    const std::uint64_t secondId = changed.pictures[0].id;

    score.gameObject().setActive(false);
    const UiDrawList& hidden = builder.build(engine);
    EXPECT_TRUE(hidden.quads.empty());
    ASSERT_EQ(hidden.pictures.size(), 1u) << "a hidden text keeps its picture for its return";
    EXPECT_EQ(hidden.pictures[0].id, secondId);

    // Removed at once, since no frame runs in this test to carry out a later removal. score must
    // not be used after this.
    scene().destroyImmediate(score.gameObject());
    EXPECT_TRUE(builder.build(engine).pictures.empty());
    label(root, "Empty", "");
    EXPECT_TRUE(builder.build(engine).quads.empty()) << "an empty text draws nothing";
}

} // namespace
} // namespace nf::testing
