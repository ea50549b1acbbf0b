/*
 * Checks which object a press reaches and which events it gets from press to release. Tests lay
 * out boxes on canvases, attach probes that record events as text such as "down 0", and feed
 * pointer positions to the event system. A press goes to the topmost graphic and from there up to
 * an object that handles it, which then holds that pointer until its release. A click needs a
 * release over the same object while it is still active. One test goes through the window input
 * queue instead, and one through Button.
 */
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

using Events = std::vector<std::string>;

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
    GameObject& low = canvas("Low", 0);
    UiProbe& under = probe(box(low, "Under", {0.5f, 0.5f}, {0, 0}, {400, 400}));
    UiProbe& over = probe(box(low, "Over", {0.5f, 0.5f}, {100, 0}, {400, 400}));
    // Under spans x 760 to 1160 and Over 860 to 1260, so 1000 lies in both and 800 in Under alone.
    events().pointerDown(0, {1000, 540}); // inside both: the later sibling
    events().pointerDown(1, {800, 540});  // only inside the first
    EXPECT_EQ(over.events, Events{"down 0"});
    EXPECT_EQ(under.events, Events{"down 1"});

    // A canvas made later but sorted lower stays below; a higher one goes on top.
    GameObject& below = canvas("Below", -1);
    UiProbe& hidden = probe(box(below, "Full", {0.5f, 0.5f}, {0, 0}, {1920, 1080}));
    GameObject& top = canvas("Top", 5);
    UiProbe& onTop = probe(box(top, "Full", {0.5f, 0.5f}, {0, 0}, {1920, 1080}));
    // The point is covered by boxes on three canvases, with orders -1, 0 and 5. Sort order decides
    // before creation order, and just the topmost gets the press.
    events().pointerDown(2, {1000, 540});
    EXPECT_EQ(onTop.events, Events{"down 2"});
    EXPECT_TRUE(hidden.events.empty());
}

TEST_F(EventSystemTest, LabelsAndHighlightsPassThePressToTheirButton) {
    GameObject& root = canvas();
    GameObject& entry = box(root, "Entry", {0.5f, 0.5f}, {0, 0}, {300, 100});
    UiProbe& entryProbe = probe(entry);
    GameObject& highlight = box(entry, "select", {0.5f, 0.5f}, {0, 0}, {300, 100});
    // A text on a highlight on the entry: two levels between the press and the object that handles
    // it.
    GameObject& label = scene().createObject("UTxt", &highlight.transform());
    label.addComponent<Text>().text = "U1";
    // The raycast gives the graphic that was hit, here the highlight's image and not the text
    // above it. receiverAt then climbs from that graphic to the entry, which has the probe.
    EXPECT_EQ(events().raycast({960, 540}), highlight.getComponent<Image>());
    EXPECT_EQ(events().receiverAt({960, 540}), &entry);
    events().pointerDown(kMousePointerId, {960, 540});
    events().pointerUp(kMousePointerId, {960, 540});
    // The mouse has pointer id -1, apart from the fingers, which count from 0. The click comes
    // after the up.
    EXPECT_EQ(entryProbe.events, (Events{"down -1", "up -1", "click -1"}));
}

TEST_F(EventSystemTest, HiddenAndZeroScaledObjectsTakeNoPresses) {
    GameObject& root = canvas();
    // Made first, so it lies beneath the three boxes below. They share its centre and would take
    // the press if they were not shut out in three different ways.
    UiProbe& back = probe(box(root, "Back", {0.5f, 0.5f}, {0, 0}, {1920, 1080}));
    GameObject& inactive = box(root, "Inactive", {0.5f, 0.5f}, {0, 0}, {200, 200});
    UiProbe& inactiveProbe = probe(inactive);
    inactive.setActive(false);
    GameObject& shrunkParent = box(root, "Shrunk", {0.5f, 0.5f}, {0, 0}, {200, 200});
    UiProbe& shrunkChild = probe(box(shrunkParent, "Child", {0.5f, 0.5f}, {0, 0}, {200, 200}));
    // The scale is set on the parent while the child keeps its own, so the child is shut out by
    // its inherited scale.
    shrunkParent.transform().setLocalScale({0, 0, 0});
    GameObject& disabledImage = box(root, "NoImage", {0.5f, 0.5f}, {0, 0}, {200, 200});
    UiProbe& disabledProbe = probe(disabledImage);
    // Just the image is disabled; the object and its probe stay active. Without an enabled graphic
    // there is nothing to hit.
    disabledImage.getComponent<Image>()->setEnabled(false);

    events().pointerDown(0, {960, 540});
    EXPECT_EQ(back.events, Events{"down 0"});
    EXPECT_TRUE(inactiveProbe.events.empty());
    EXPECT_TRUE(shrunkChild.events.empty());
    EXPECT_TRUE(disabledProbe.events.empty());
}

TEST_F(EventSystemTest, EachPointerKeepsItsPressUntilItsOwnRelease) {
    GameObject& root = canvas();
    UiProbe& stick = probe(box(root, "Stick", {0, 0}, {100, 100}, {300, 300}));
    UiProbe& fire = probe(box(root, "Fire", {1, 0}, {-100, 100}, {200, 200}));
    events().pointerDown(0, {200, 200});  // stick
    events().pointerDown(1, {1720, 200}); // fire
    // The receiver is fixed at the press and not looked up again on a move, so a drag may leave
    // the box and still be reported to it.
    events().pointerMove(0, {900, 700});  // far off the stick: still its drag
    events().pointerUp(1, {1720, 200});   // fire released over itself: a click
    events().pointerMove(0, {950, 700});
    events().pointerUp(0, {950, 700}); // released off the stick: no click
    EXPECT_EQ(stick.events, (Events{"down 0", "drag 0", "drag 0", "up 0"}));
    EXPECT_EQ(fire.events, (Events{"down 1", "up 1", "click 1"}));
    // Entry 1 is the first drag: from (200, 200) to (900, 700) is (700, 500). Entry 3 is the up,
    // which still carries the place of the press.
    EXPECT_EQ(stick.received[1].delta, Vec2(700, 500));
    EXPECT_EQ(stick.received[3].pressPosition, Vec2(200, 200));
    EXPECT_FALSE(events().isPressed(0));
}

TEST_F(EventSystemTest, ReleaseReachesAnObjectHiddenWhileHeldButDoesNotClickIt) {
    GameObject& root = canvas();
    GameObject& fire = box(root, "Fire", {0.5f, 0.5f}, {0, 0}, {200, 200});
    UiProbe& fireProbe = probe(fire);
    events().pointerDown(3, {960, 540});
    fire.setActive(false); // a pause panel hid the controls
    // A hidden object gets no drag for this move, but it must still get the up, or a control that
    // tracks its press would stay held.
    events().pointerMove(3, {970, 540});
    // Released at the very point of the press, so it is being inactive, not the position, that
    // denies the click.
    events().pointerUp(3, {960, 540});
    EXPECT_EQ(fireProbe.events, (Events{"down 3", "up 3"}));
}

TEST_F(EventSystemTest, WindowInputReachesTheUiAtTimeScaleZero) {
    GameObject& root = canvas();
    UiProbe& left = probe(box(root, "Left", {0, 0.5f}, {0, 0}, {960, 1080}));
    UiProbe& right = probe(box(root, "Right", {1, 0.5f}, {0, 0}, {960, 1080}));
    Time::setTimeScale(0);
    // Events are queued for the frame first and then dispatched together. The finger's down and up
    // fall in the same frame, and both must be delivered for the click to come.
    Input::beginFrame();
    Input::apply({.kind = InputEvent::Kind::FingerDown, .finger = 77, .position = {1500, 300}});
    Input::apply({.kind = InputEvent::Kind::MouseDown, .button = 1, .position = {100, 300}});
    Input::apply({.kind = InputEvent::Kind::FingerUp, .finger = 77, .position = {1500, 300}});
    EventSystem::dispatchInput(engine);
    // Finger 77 is reported as pointer 0: the system's finger numbers are mapped to small ids. The
    // mouse has no release in the queue, so Left gets a down alone.
    EXPECT_EQ(right.events, (Events{"down 0", "up 0", "click 0"}));
    EXPECT_EQ(left.events, Events{"down -1"});
}

TEST_F(EventSystemTest, ButtonClickRunsListenersAndTintsWhilePressed) {
    GameObject& root = canvas();
    GameObject& object = box(root, "Button", {0.5f, 0.5f}, {0, 0}, {200, 200});
    // The button tints the Image on its own object, so the press shows there without further
    // wiring.
    Button& button = object.addComponent<Button>();
    int clicks = 0;
    button.addListener([&clicks] { ++clicks; });
    events().pointerDown(0, {960, 540});
    EXPECT_EQ(object.getComponent<Image>()->tint, button.pressedColor);
    events().pointerUp(0, {960, 540});
    EXPECT_EQ(clicks, 1);
    // The tint goes back to plain white on release.
    EXPECT_EQ(object.getComponent<Image>()->tint, Color(1));

    // The same press and release over the button now leave the count at 1, since listeners do not
    // run while it is not interactable.
    button.interactable = false;
    events().pointerDown(0, {960, 540});
    events().pointerUp(0, {960, 540});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace nf::testing
