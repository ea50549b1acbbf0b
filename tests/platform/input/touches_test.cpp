/*
 * Feeds the input layer by hand and checks what game code then reads from it. Four tests push
 * InputEvents into Input::apply between calls to beginFrame and read touches, keys, buttons or
 * pointer actions; the fifth turns SDL events into InputEvents and checks the fields. Input is
 * reached through static calls, so the order matters: beginFrame ends one-frame states and trims
 * lifted touches off the end of the list.
 */
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

using Kind = InputEvent::Kind;

class TouchesTest : public UiFixture {
protected:
    static void finger(Kind kind, std::int64_t id, Vec2 at) {
        Input::apply({.kind = kind, .finger = id, .position = at});
    }
};

TEST_F(TouchesTest, AFingerKeepsItsPlaceSoItsPointerIdFindsItInTheList) {
    Input::beginFrame();
    finger(Kind::FingerDown, 9001, {100, 100}); // place 0
    finger(Kind::FingerDown, 42, {900, 500});   // place 1
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);

    Input::beginFrame();
    finger(Kind::FingerUp, 9001, {110, 100}); // the first finger lifts
    finger(Kind::FingerMove, 42, {950, 500});
    // Both events came before this beginFrame, so the move has already settled to Stationary. The
    // lifted place 0 still reads Ended, because it cannot leave the list while place 1 above it is
    // held.
    Input::beginFrame();
    // The second finger stays at place 1, so a control holding pointer 1 still reads it.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[1].position, Vec2(950, 500));
    // fingerId gives the place in the list, not the id from the event: 42 went in, 1 comes out.
    EXPECT_EQ(Input::touches()[1].fingerId, 1);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Stationary);

    finger(Kind::FingerDown, 7, {300, 300}); // a new finger takes the free place 0
    EXPECT_EQ(Input::touches()[0].position, Vec2(300, 300));
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    finger(Kind::FingerUp, 42, {950, 500});
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 1); // the lifted top place leaves the list

    // Actions pile up across frames until taken. These six are two presses, the lift of 9001, the
    // move of 42, the press of 7 and the lift of 42.
    const auto actions = Input::takePointerActions();
    ASSERT_EQ(actions.size(), 6u);
    EXPECT_EQ(actions[4].pointerId, 0); // the new finger's press
    EXPECT_EQ(actions[5].kind, PointerAction::Kind::Up);
    EXPECT_EQ(actions[5].pointerId, 1);
}

TEST_F(TouchesTest, NewFingersTakeTheLowestFreePlacesAndNoneAboveTheTop) {
    Input::beginFrame();
    for (std::int64_t f = 0; f < 5; ++f)
        finger(Kind::FingerDown, f, {static_cast<float>(f), 0}); // places 0 to 4
    // Place 1 lifts while place 2 above it is held, so it stays as a gap; 3 and 4 have nothing
    // held above them.
    for (std::int64_t f : {3, 1, 4})
        finger(Kind::FingerUp, f, {0, 0});
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 3) << "places 3 and 4 leave the list; place 1 stays, lifted";
    // A virtual finger takes its place the same way.
    EXPECT_EQ(Input::pressVirtualTouch({10, 10}), 1);
    finger(Kind::FingerDown, 20, {20, 20});
    finger(Kind::FingerDown, 21, {21, 21});
    ASSERT_EQ(Input::touchCount(), 5);
    EXPECT_EQ(Input::touches()[3].position, Vec2(20, 20)) << "the next place after the top";
    EXPECT_EQ(Input::touches()[4].position, Vec2(21, 21));
    EXPECT_EQ(Input::touches()[1].position, Vec2(10, 10));
    EXPECT_TRUE(Input::touches()[1].isVirtual);
    // Places 0 and 1 both come free with no beginFrame in between, and the new finger must take
    // the lower. Places 3 and 4 are still held, so the count stays 5.
    finger(Kind::FingerUp, 0, {0, 0});
    Input::releaseVirtualTouch(1);
    finger(Kind::FingerDown, 22, {22, 22});
    EXPECT_EQ(Input::touches()[0].position, Vec2(22, 22)) << "lifted this frame: free again";
    EXPECT_EQ(Input::touchCount(), 5);
}

TEST_F(TouchesTest, SdlEventsBecomePixelsFromTheBottomLeft) {
    const WindowMetrics metrics{{400, 300}, {800, 600}}; // a high-density screen
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 5;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    auto t = translateSdlEvent(e, metrics);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->kind, Kind::FingerDown);
    EXPECT_EQ(t->finger, 5);
    // SDL gives finger positions as fractions of the window from its top left: 0.25 * 800 = 200
    // across, (1 - 0.25) * 600 = 450 up.
    EXPECT_EQ(t->position, Vec2(200, 450));

    // SDL_Event is a union, so old finger data would show through as mouse fields if it were not
    // cleared first.
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 20;
    e.motion.xrel = 3;
    e.motion.yrel = 4; // down the window
    t = translateSdlEvent(e, metrics);
    ASSERT_TRUE(t);
    // Mouse positions come in window units, two pixels each here: 10 * 2 = 20 across, (300 - 20) *
    // 2 = 560 up.
    EXPECT_EQ(t->position, Vec2(20, 560));
    EXPECT_EQ(t->delta, Vec2(6, -8)); // down is negative y

    e.motion.which = SDL_TOUCH_MOUSEID; // SDL's copy of a touch: the finger already counts
    EXPECT_FALSE(translateSdlEvent(e, metrics));

    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_W;
    e.key.repeat = 1;
    EXPECT_FALSE(translateSdlEvent(e, metrics)); // repeats add nothing to a held key
    e.key.repeat = 0;
    t = translateSdlEvent(e, metrics);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->key, nf::Key::W);
}

TEST_F(TouchesTest, KeysAndButtonsReportHeldAndThisFrame) {
    Input::beginFrame();
    Input::apply({.kind = Kind::KeyDown, .key = nf::Key::Space});
    EXPECT_TRUE(Input::key(nf::Key::Space));
    EXPECT_TRUE(Input::keyDown(nf::Key::Space));
    Input::beginFrame();
    EXPECT_TRUE(Input::key(nf::Key::Space));
    EXPECT_FALSE(Input::keyDown(nf::Key::Space));
    Input::apply({.kind = Kind::KeyUp, .key = nf::Key::Space});
    EXPECT_FALSE(Input::key(nf::Key::Space));
    EXPECT_TRUE(Input::keyUp(nf::Key::Space));

    Input::apply({.kind = Kind::Resize, .position = {1280, 720}});
    EXPECT_EQ(Screen::size(), Vec2(1280, 720));
}

TEST_F(TouchesTest, CapturedMouseIsNoUiPointer) {
    Input::beginFrame();
    Input::apply({.kind = Kind::MouseDown, .button = 1, .position = {50, 50}});
    bool handlerSaw = false;
    Input::setMouseCaptureHandler([&handlerSaw](bool captured) { handlerSaw = captured; });
    Input::setMouseCaptured(true); // ends the press that was going on
    // While captured, the mouse still updates its buttons and delta, but these three events add no
    // pointer action.
    Input::apply({.kind = Kind::MouseUp, .button = 1, .position = {50, 50}});
    Input::apply({.kind = Kind::MouseDown, .button = 1, .position = {60, 50}});
    Input::apply({.kind = Kind::MouseMove, .position = {70, 50}, .delta = {10, 0}});
    const auto actions = Input::takePointerActions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].kind, PointerAction::Kind::Down);
    EXPECT_EQ(actions[1].kind, PointerAction::Kind::Up);
    EXPECT_EQ(actions[1].pointerId, kMousePointerId);
    EXPECT_TRUE(handlerSaw);
    EXPECT_TRUE(Input::mouseButton(1));
    EXPECT_EQ(Input::mouseDelta(), Vec2(10, 0));
    // The handler refers to a local variable and Input outlives the test, so it is replaced before
    // the variable goes.
    Input::setMouseCaptureHandler({});
}

} // namespace
} // namespace nf::testing
