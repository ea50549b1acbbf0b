// A game controller from SDL's events to the pad state game code reads.
#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

using Kind = InputEvent::Kind;

// Travel outside the zone is stretched to start at zero: a push of 0.6 with a zone of 0.2 gives
// (0.6 - 0.2) / (1 - 0.2) = 0.5. The zone is measured on the stick's length, not on each axis, so
// direction is kept, and a length above 1 is cut to 1.
TEST(GamepadDeadZone, NothingInsideThenRisingFromZeroToFullTravel) {
    struct Case {
        Vec2 stick;
        float deadZone;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0, 0}, 0.2f, {0, 0}},
        {{0.15f, 0.1f}, 0.2f, {0, 0}},              // length 0.18: inside
        {{0.2f, 0}, 0.2f, {0, 0}},                  // on the edge: still nothing
        {{0.6f, 0}, 0.2f, {0.5f, 0}},               // half-way out of the zone: half the value
        {{0, -1}, 0.2f, {0, -1}},                   // full travel: full value
        {{0.6f, 0.8f}, 0.2f, {0.6f, 0.8f}},         // full travel diagonally keeps its direction
        {{1, 1}, 0.2f, {0.70710677f, 0.70710677f}}, // a square pad's corner: length 1
        {{0.3f, 0}, 0, {0.3f, 0}},                  // no dead zone: as it is
    };
    for (const Case& c : cases) {
        const Vec2 got = outsideDeadZone(c.stick, c.deadZone);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.stick.x << ", " << c.stick.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.stick.x << ", " << c.stick.y;
    }
}

// Builds a motion event of pad 3 with all other fields zero.
SDL_Event axisMotion(int axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

TEST(GamepadSdlEvents, AxesBecomeMinusOneToOneWithYUpAndTriggersZeroToOne) {
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 raw;
        float value;
    };
    // The raw range reaches one further below zero than above it, yet both ends must give exactly
    // full travel. The vertical axes change sign, because SDL counts downwards as positive.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 1},        {SDL_CONTROLLER_AXIS_LEFTX, -32768, -1},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, 1}, // pushed away: up
        {SDL_CONTROLLER_AXIS_RIGHTY, 32767, -1},      {SDL_CONTROLLER_AXIS_RIGHTX, 0, 0},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, 1}, {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0, 0},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, -5, 0}, // noise below rest: still released
    };
    for (const Case& c : cases) {
        // The second argument holds the window's sizes, which matter for positions only, so pad
        // events leave it empty.
        const auto e = translateSdlEvent(axisMotion(c.axis, c.raw), {});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->kind, Kind::PadAxis);
        EXPECT_EQ(e->pad, 3);
        // The game's axis numbers must match SDL's; changing the order of one enum alone fails
        // here.
        EXPECT_EQ(static_cast<int>(e->axis), static_cast<int>(c.axis));
        EXPECT_FLOAT_EQ(e->value, c.value) << gamepadAxisName(e->axis) << " " << c.raw;
    }
    // 16384 / 32767 is slightly more than a half, hence the tolerance.
    EXPECT_NEAR(translateSdlEvent(axisMotion(SDL_CONTROLLER_AXIS_LEFTX, 16384), {})->value, 0.5f,
                1e-4f);

    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 3;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    const auto pressed = translateSdlEvent(button, {});
    ASSERT_TRUE(pressed);
    // Whole events are compared, so a field that does not belong to a button press must keep its
    // default.
    EXPECT_EQ(
        *pressed,
        (InputEvent{.kind = Kind::PadButtonDown, .pad = 3, .padButton = GamepadButton::DpadRight}));

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // On removal SDL gives the same instance id that axis and button events carry, so the pad that
    // left can be matched to its state.
    removed.cdevice.which = 3;
    EXPECT_EQ(*translateSdlEvent(removed, {}), (InputEvent{.kind = Kind::PadRemoved, .pad = 3}));
}

class GamepadStateTest : public ::testing::Test {
protected:
    // Input is static state shared by every test in the process. It is reset before and after, so
    // nothing leaks in or out.
    GamepadStateTest() { Input::reset(); }
    ~GamepadStateTest() override { Input::reset(); }
};

// Game code reads no pad number: buttons and axes of all connected pads are merged, while events
// still say which pad they belong to. That is what lets one pad leave without disturbing the
// other.
TEST_F(GamepadStateTest, TwoPadsReadAsOneAndAnUnpluggedOneLetsGo) {
    EXPECT_FALSE(Input::gamepadConnected());
    Input::apply({.kind = Kind::PadAdded, .pad = 1});
    Input::apply({.kind = Kind::PadAdded, .pad = 2});
    Input::apply({.kind = Kind::PadButtonDown, .pad = 1, .padButton = GamepadButton::A});
    Input::apply({.kind = Kind::PadAxis, .pad = 1, .axis = GamepadAxis::LeftX, .value = 0.3f});
    Input::apply({.kind = Kind::PadAxis, .pad = 2, .axis = GamepadAxis::LeftX, .value = -0.8f});
    EXPECT_TRUE(Input::gamepadConnected());
    EXPECT_TRUE(Input::gamepadButtonDown(GamepadButton::A));
    // Size decides, not sign: 0.8 beats 0.3, and the result stays negative.
    EXPECT_EQ(Input::gamepadAxis(GamepadAxis::LeftX), -0.8f) << "the larger push";

    // A new frame ends "went down in this frame" but leaves the button held.
    Input::beginFrame();
    EXPECT_TRUE(Input::gamepadButton(GamepadButton::A));
    EXPECT_FALSE(Input::gamepadButtonDown(GamepadButton::A));
    // No button-up event comes from an unplugged pad, so removal itself must release A and report
    // it as up in this frame. Otherwise the button would stay held for good.
    Input::apply({.kind = Kind::PadRemoved, .pad = 1});
    EXPECT_TRUE(Input::gamepadConnected()) << "pad 2 is still in";
    EXPECT_FALSE(Input::gamepadButton(GamepadButton::A));
    EXPECT_TRUE(Input::gamepadButtonUp(GamepadButton::A));
    EXPECT_EQ(Input::gamepadAxis(GamepadAxis::LeftX), -0.8f);

    // A press and release between two frames is held for the frame it came in.
    Input::beginFrame();
    Input::apply({.kind = Kind::PadButtonDown, .pad = 2, .padButton = GamepadButton::Start});
    Input::apply({.kind = Kind::PadButtonUp, .pad = 2, .padButton = GamepadButton::Start});
    EXPECT_TRUE(Input::gamepadButton(GamepadButton::Start));
    // No further event arrives; the new frame alone lets the tapped button go.
    Input::beginFrame();
    EXPECT_FALSE(Input::gamepadButton(GamepadButton::Start));
}

} // namespace
} // namespace nf::testing
