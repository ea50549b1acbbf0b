/*
 * Checks the arithmetic that turns anchors, pivots, sizes, scale and rotation into places on the
 * screen. The tests build small trees of boxes, change a screen size or a transform, and compare
 * the result with figures worked out by hand. Layout values are in units of a 1920 x 1080
 * reference canvas, while rect, center and width answer in screen pixels with y counting up. No
 * frame runs between a change and the next reading, so the answers must already reflect the
 * current values.
 */
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_space.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

class RectLayoutTest : public UiFixture {};

// Allows 0.001 of rounding on each axis; the text tells which of several comparisons failed.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(RectLayoutTest, CanvasScaleFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        Vec2 screen;
        // 0 takes the width's ratio and 1 the height's. At 2400 x 1080 these are 2400 / 1920 =
        // 1.25 and 1080 / 1080 = 1, and 0.5 gives the square root of their product.
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},       {{3840, 2160}, 0.5f, 2.0f},
        {{2400, 1080}, 0.0f, 1.25f},      {{2400, 1080}, 1.0f, 1.0f},
        {{2400, 1080}, 0.5f, 1.1180340f}, // the geometric blend of 1.25 and 1
        {{1280, 720}, 0.5f, 2.0f / 3.0f},
    };
    Canvas canvas;
    for (const Case& c : cases) {
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(c.screen), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(RectLayoutTest, CornerAnchoredControlStaysInItsCornerOnEveryScreen) {
    // A 200 x 100 button 20 reference units from the bottom-right corner.
    GameObject& root = canvas();
    root.getComponent<Canvas>()->matchWidthOrHeight = 1; // scale by height
    // Anchor and pivot are both the bottom-right corner, so the offset runs from the screen's
    // corner to the button's: on 1920 the right edge is at 1900 and the left at 1700.
    auto& button = *box(root, "Fire", {1, 0}, {-20, 20}, {200, 100}).getComponent<RectTransform>();
    struct Case {
        Vec2 screen;
        Vec2 min;
        Vec2 size;
    };
    // In the last case the scale is 540 / 1080 = 0.5, so the right edge is at 2160 - 10 = 2150 and
    // the left at 2050.
    const Case cases[] = {
        {{1920, 1080}, {1700, 20}, {200, 100}},
        {{2400, 1080}, {2180, 20}, {200, 100}},
        {{2160, 540}, {2050, 10}, {100, 50}}, // half the height: half the scale
    };
    for (const Case& c : cases) {
        Screen::setSize(c.screen);
        expectNear(button.rect().min, c.min, "min");
        expectNear(button.rect().size, c.size, "size");
        EXPECT_NEAR(button.width(), c.size.x, 1e-3f);
    }
}

TEST_F(RectLayoutTest, StretchedChildFollowsItsParentWithSizeDeltaAndPivot) {
    GameObject& root = canvas();
    GameObject& panel = box(root, "Panel", {0.5f, 0.5f}, {0, 0}, {800, 400});
    GameObject& inner = scene().createObject("Inner", &panel.transform());
    auto& rt = inner.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    // With the anchors at opposite corners, this is added to the parent's size: 800 - 40 = 760 and
    // 400 - 40 = 360.
    rt.sizeDelta = {-40, -40}; // 20 in from every edge
    rt.pivot = {0, 0};
    rt.setAnchoredPosition({20, 20});
    // Panel: 560..1360 x 340..740. The inner box's pivot is its own corner, 20 in from the
    // panel's corner, and it is 40 smaller each way.
    expectNear(rt.rect().min, {580, 360}, "min");
    expectNear(rt.rect().size, {760, 360}, "size");
    expectNear(rt.center(), {960, 540}, "center");
}

TEST_F(RectLayoutTest, ScaleAndTurnActAboutThePivotAndReachTheChildren) {
    GameObject& root = canvas();
    GameObject& wheel = box(root, "Wheel", {0.5f, 0.5f}, {0, 0}, {200, 100});
    // Anchor and pivot are both at the middle of the right edge, so the spoke's centre is 100 - 5
    // = 95 units from the wheel's, and 190 at scale 2.
    GameObject& spoke = box(wheel, "Spoke", {1, 0.5f}, {0, 0}, {10, 10});
    wheel.transform().setLocalScale({2, 2, 1});
    auto& wheelRect = *wheel.getComponent<RectTransform>();
    expectNear(wheelRect.rect().size, {400, 200}, "scaled size");
    expectNear(wheelRect.center(), {960, 540}, "scaled about its centre");
    // The spoke's right edge is on the wheel's (its centre 5 units in), pushed out by the scale.
    expectNear(spoke.getComponent<RectTransform>()->center(), {960 + 190, 540}, "child");

    wheel.transform().setLocalEulerAngles({0, 0, 90}); // a quarter turn: right goes up
    // rect gives upright bounds, so a quarter turn swaps width and height.
    expectNear(wheelRect.rect().size, {200, 400}, "turned bounds");
    expectNear(spoke.getComponent<RectTransform>()->center(), {960, 540 + 190}, "turned child");
}

TEST_F(RectLayoutTest, SetCenterMovesTheKnobInItsParentsUnits) {
    Screen::setSize({3840, 2160}); // canvas scale 2
    GameObject& root = canvas();
    GameObject& stick = box(root, "Stick", {0, 0}, {300, 300}, {200, 200});
    stick.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    auto& knob = *box(stick, "Knob", {0.5f, 0.5f}, {0, 0}, {80, 80}).getComponent<RectTransform>();
    auto& background = *stick.getComponent<RectTransform>();
    EXPECT_FLOAT_EQ(background.width(), 400); // screen pixels
    // The target is in screen pixels. At canvas scale 2 the offset (100, -50) becomes (50, -25) in
    // reference units.
    knob.setCenter(background.center() + Vec2(100, -50));
    expectNear(knob.anchoredPosition(), {50, -25}, "anchored position in reference units");
    expectNear(knob.center(), background.center() + Vec2(100, -50), "knob centre");
}

TEST_F(RectLayoutTest, ZeroScaleAnywhereAboveCollapsesTheSpace) {
    GameObject& root = canvas();
    GameObject& panel = box(root, "Panel", {0.5f, 0.5f}, {0, 0}, {400, 400});
    GameObject& child = box(panel, "Child", {0.5f, 0.5f}, {0, 0}, {100, 100});
    // Shown at first, so the later answers come from the changes to the panel.
    EXPECT_TRUE(shownOnScreen(child));
    panel.transform().setLocalScale(Vec3(0));
    EXPECT_FALSE(shownOnScreen(child));
    EXPECT_FALSE(child.getComponent<RectTransform>()->containsScreenPoint({960, 540}));
    // The scale is restored before the panel is hidden, so each cause is tested alone.
    panel.transform().setLocalScale(Vec3(1));
    panel.setActive(false);
    EXPECT_FALSE(shownOnScreen(child));
    // Not under a canvas: no space at all.
    EXPECT_FALSE(uiSpaceOf(scene().createObject("Loose")).has_value());
}

} // namespace
} // namespace nf::testing
