// A virtual finger works an on-screen control as a finger on the touch screen would.
#include "platform/ui/ui_fixture.h"
#include "platform/ui/virtual_finger.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

using Events = std::vector<std::string>;

// Touches are reached through static calls on Input, so they are not tied to one test. Resetting
// in both the constructor and the destructor keeps a finger left down by one test out of the next
// one's touchCount().
class VirtualFingerTest : public UiFixture {
protected:
    VirtualFingerTest() { Input::reset(); }
    ~VirtualFingerTest() override { Input::reset(); }

    // Members initialise in declaration order: the canvas first, then the boxes under it, then the
    // probes on the boxes. The button covers x 100..300 and y 100..200, so its centre is (200,
    // 150), the base of the positions expected below.
    GameObject& root = canvas();
    GameObject& hidden = box(root, "Hidden", {0, 0}, {0, 0}, {100, 100});
    GameObject& button = box(root, "Button", {0, 0}, {100, 100}, {200, 100});
    UiProbe& hiddenProbe = probe(hidden);
    UiProbe& buttonProbe = probe(button);
    VirtualFinger finger;
};

TEST_F(VirtualFingerTest, HoldsTheFirstShownCandidateAtItsCentreAndClicksItOnRelease) {
    hidden.setActive(false);
    const std::vector<Ref<GameObject>> candidates{&hidden, &button};
    finger.holdFirstShown(scene(), true, candidates);
    ASSERT_TRUE(finger.held());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].position, Vec2(200, 150)) << "the button's centre";
    EXPECT_TRUE(Input::touches()[0].isVirtual);

    finger.holdFirstShown(scene(), true, candidates); // still wanted: held, no second press
    finger.holdFirstShown(scene(), false, candidates);
    EXPECT_FALSE(finger.held());
    EXPECT_EQ(buttonProbe.events, (Events{"down 0", "up 0", "click 0"}));
    EXPECT_TRUE(hiddenProbe.events.empty());
}

TEST_F(VirtualFingerTest, DragsFromTheCentreAndLetsGoWhenTheAreaIsHidden) {
    finger.drag(scene(), &button, {5, 5}); // the first call presses, at the centre
    finger.drag(scene(), &button, {12, -4});
    // (200, 150) plus (12, -4); the {5, 5} of the pressing call is not added.
    EXPECT_EQ(Input::touches()[0].position, Vec2(212, 146));
    button.setActive(false);
    finger.drag(scene(), &button, {1, 1});
    EXPECT_FALSE(finger.held());
    EXPECT_EQ(buttonProbe.events, (Events{"down 0", "drag 0", "up 0"}))
        << "no click: the finger left the area";
}

TEST_F(VirtualFingerTest, ASecondDragOnAHeldAreaMovesTheFingerAlreadyThere) {
    finger.drag(scene(), &button, {0, 0}); // the mouse's: held at the centre
    VirtualFinger pad;
    // The pad finds the area held, so its offset moves the existing touch: 200 + 30 = 230.
    pad.drag(scene(), &button, {30, 0});
    EXPECT_FALSE(pad.held()) << "a second press would take the area from the first finger";
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].position, Vec2(230, 150));
    finger.drag(scene(), &button, {0, 5});
    EXPECT_EQ(Input::touches()[0].position, Vec2(230, 155)) << "both move the one finger";
    // The pad holds nothing, so its release must leave the other finger's touch down: no "up 0"
    // follows.
    pad.release(scene());
    EXPECT_EQ(buttonProbe.events, (Events{"down 0", "drag 0", "drag 0"}));
}

TEST_F(VirtualFingerTest, PushesAStickAsFarAsTheDirectionsLengthAndLetsGoForNoDirection) {
    // Half the width, 100, is the reach on both axes, so full up gives y 150 + 100 = 250, above
    // the button's own top edge at 200.
    finger.pushStick(scene(), &button, {0, 1});
    EXPECT_EQ(Input::touches()[0].position, Vec2(200, 250)) << "half the width above the centre";
    finger.pushStick(scene(), &button, {0.5f, 0});
    EXPECT_EQ(Input::touches()[0].position, Vec2(250, 150)) << "half-way to the right edge";
    finger.pushStick(scene(), &button, {3, 0});
    EXPECT_EQ(Input::touches()[0].position, Vec2(300, 150)) << "never beyond the edge";
    finger.pushStick(scene(), &button, {0, 0});
    EXPECT_FALSE(finger.held());
}

} // namespace
} // namespace nf::testing
