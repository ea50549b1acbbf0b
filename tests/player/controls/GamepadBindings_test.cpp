// A game controller works the on-screen controls and the menus as fingers would.
#include "platform/input/input.h"
#include "platform/input/input_event_text.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_focus.h"
#include "player/controls/GamepadBindings.h"
#include "player/controls/stick_input.h"

#include <gtest/gtest.h>
#include <map>

namespace nf::testing {
namespace {

using Events = std::vector<std::string>;
using Kind = InputEvent::Kind;

// One id for the added, pressed and removed pad, so that all these events speak of the same
// device.
constexpr int kPad = 7;

InputEvent press(GamepadButton b) {
    return {.kind = Kind::PadButtonDown, .pad = kPad, .padButton = b};
}
InputEvent lift(GamepadButton b) {
    return {.kind = Kind::PadButtonUp, .pad = kPad, .padButton = b};
}
// An axis keeps its last value until another event changes it, so a test sends it once and lets
// later frames run on it.
InputEvent axis(GamepadAxis a, float value) {
    return {.kind = Kind::PadAxis, .pad = kPad, .axis = a, .value = value};
}

// The game screen's controls, each with a probe, and the bindings that work them; a pad is in.
class GamepadBindingsTest : public UiFixture {
protected:
    // The pad is added last, in a frame of its own, so the bindings already know their controls
    // when it arrives. Each test therefore starts after one frame has run.
    GamepadBindingsTest() {
        bindings.movementStick = &stick;
        bindings.lookArea = &look;
        bindings.fireButtons = {&control("Fire", {1500, 200})};
        bindings.jumpButtons = {&control("Jump", {1700, 400})};
        bindings.reloadButtons = {&control("Reload", {1500, 400})};
        bindings.pickupButtons = {&control("Pickup", {1700, 600})};
        bindings.crouchButtons = {&control("Crouch", {1500, 600})};
        bindings.carButtons = {&control("Car", {900, 200})};
        bindings.pauseButtons = {&control("Pause", {900, 1000})};
        bindings.forwardButtons = {&control("Gas", {1700, 200})};
        bindings.leftButtons = {&control("SteerLeft", {100, 200})};
        // The three guns stand side by side at x 600, 750 and 900; the order in the list is the
        // order the shoulder buttons step through.
        for (int i = 0; i < 3; ++i)
            bindings.gunButtons.push_back(
                &control("Gun " + std::to_string(i + 1), {600 + 150.0f * i, 950}));
        bindings.gunButtons[1]->setActive(false); // a gun not owned
        frame({{.kind = Kind::PadAdded, .pad = kPad}});
    }

    // The probe is filed under the object's name, which is the name heard() reports and the cases
    // compare with.
    GameObject& control(const std::string& name, Vec2 at) {
        GameObject& object = box(root, name, {0, 0}, at, {100, 100});
        probes[name] = &probe(object);
        return object;
    }

    // One frame: window events, then the engine's frame (the bindings read the pad at its start).
    void frame(std::initializer_list<InputEvent> events = {}) {
        // The new frame has to begin before its events are applied, and the engine runs last so
        // that the bindings see them in the same frame.
        Input::beginFrame();
        for (const InputEvent& e : events)
            Input::apply(e);
        engine.frame(0.02f);
    }

    // The controls that heard a pointer event since the last call, and what each heard.
    std::map<std::string, Events> heard() {
        // Probe events read like "down 3". Cutting at the space drops the pointer id, which these
        // tests don't want to depend on. A control that heard nothing gets no entry, so an empty
        // map means complete silence. Only the events are cleared here; what a probe holds in
        // received stays.
        std::map<std::string, Events> result;
        for (auto& [name, p] : probes) {
            for (const std::string& e : p->events)
                result[name].push_back(e.substr(0, e.find(' ')));
            p->events.clear();
        }
        return result;
    }

    // The order of these members matters: the boxes need the canvas, and the probes need the
    // boxes. The constructor body, which calls control(), runs after all of them are ready.
    GameObject& root = canvas();
    GameObject& look = box(root, "Look", {1, 0.5f}, {0, 0}, {960, 1080});
    GameObject& stick = box(root, "Stick", {0, 0}, {100, 100}, {300, 300});
    std::map<std::string, UiProbe*> probes{{"Look", &probe(look)}, {"Stick", &probe(stick)}};
    GamepadBindings& bindings = scene().createObject("Pad").addComponent<GamepadBindings>();
};

TEST_F(GamepadBindingsTest, EachPadInputHoldsItsControlAndClicksItOnRelease) {
    struct Case {
        InputEvent down, up;
        const char* control; // nullptr: nothing
    };
    // The cases share one screen and run in order, which the gun rows rely on. From Gun 1 the
    // right shoulder skips the inactive Gun 2 and lands on Gun 3, the next press wraps round to
    // Gun 1, and the left shoulder wraps back to Gun 3. The two trigger rows show that 0.8 counts
    // as a press and 0.3 does not.
    const Case cases[] = {
        {press(GamepadButton::A), lift(GamepadButton::A), "Jump"},
        {press(GamepadButton::X), lift(GamepadButton::X), "Reload"},
        {press(GamepadButton::B), lift(GamepadButton::B), "Pickup"},
        {press(GamepadButton::RightStick), lift(GamepadButton::RightStick), "Crouch"},
        {press(GamepadButton::Y), lift(GamepadButton::Y), "Car"},
        {press(GamepadButton::Start), lift(GamepadButton::Start), "Pause"},
        {axis(GamepadAxis::RightTrigger, 0.8f), axis(GamepadAxis::RightTrigger, 0), "Fire"},
        {axis(GamepadAxis::RightTrigger, 0.3f), axis(GamepadAxis::RightTrigger, 0), nullptr},
        {press(GamepadButton::RightShoulder), lift(GamepadButton::RightShoulder), "Gun 3"},
        {press(GamepadButton::RightShoulder), lift(GamepadButton::RightShoulder), "Gun 1"},
        {press(GamepadButton::LeftShoulder), lift(GamepadButton::LeftShoulder), "Gun 3"},
        {press(GamepadButton::Back), lift(GamepadButton::Back), nullptr},
    };
    heard(); // the look area and the rest start untouched
    for (const Case& c : cases) {
        const std::string what = formatInputEvent(c.down);
        frame({c.down});
        // A second frame with the input still held: the control must hear one "down" in total, not
        // one for each frame.
        frame();
        const auto held = heard();
        frame({c.up});
        const auto released = heard();
        // Such a row must end here, since a null name can't become the string key used below.
        if (!c.control) {
            EXPECT_TRUE(held.empty() && released.empty()) << what;
            continue;
        }
        // Whole maps are compared, so a second control reacting to the same input fails the case
        // too.
        EXPECT_EQ(held, (std::map<std::string, Events>{{c.control, {"down"}}})) << what;
        EXPECT_EQ(released, (std::map<std::string, Events>{{c.control, {"up", "click"}}})) << what;
    }
}

TEST_F(GamepadBindingsTest, TheLeftStickPushesTheMovementStickPastItsDeadZone) {
    // Together the two axes make a push of about 0.18, from the root of 0.15² + 0.1².
    frame({axis(GamepadAxis::LeftX, 0.15f), axis(GamepadAxis::LeftY, 0.1f)});
    EXPECT_TRUE(heard().empty()) << "inside the dead zone";

    // LeftY is sent as 0 because its earlier 0.1 would still stand. With a dead zone of 0.2 the
    // push is (0.6 - 0.2) / (1 - 0.2) = 0.5.
    frame({axis(GamepadAxis::LeftX, 0.6f), axis(GamepadAxis::LeftY, 0)});
    ASSERT_EQ(probes["Stick"]->received.size(), 1u);
    const int id = probes["Stick"]->received[0].pointerId;
    // Half-way out of the dead zone: half the stick's full value, which it reaches a quarter of
    // its half-width (150 px) from its centre (250, 250).
    const float out = 0.5f * stickInput::kFullPush * 150;
    // A pointer id of a held touch is its place in the touch list, so it can index the list
    // directly while the finger is down.
    EXPECT_NEAR(Input::touches()[static_cast<size_t>(id)].position.x, 250 + out, 1e-3f);
    EXPECT_NEAR(Input::touches()[static_cast<size_t>(id)].position.y, 250, 1e-3f);

    // Only LeftX changes; LeftY is still 0 from before, so the whole push is 0.1.
    frame({axis(GamepadAxis::LeftX, 0.1f)});
    EXPECT_EQ(heard()["Stick"], (Events{"down", "up", "click"})) << "back in the dead zone: let go";
}

TEST_F(GamepadBindingsTest, TheRightStickDragsTheLookAreaAtARate) {
    frame({axis(GamepadAxis::RightX, 1)});
    ASSERT_EQ(probes["Look"]->received.size(), 1u);
    const int id = probes["Look"]->received[0].pointerId;
    // In the frame of the press the finger sits still at the look area's centre. Dragging starts
    // with the next frame, which is why only two frames count below.
    EXPECT_EQ(Input::touches()[static_cast<size_t>(id)].position, Vec2(1440, 540));
    frame();
    frame();
    // Full tilt: lookSpeed px a second, for two frames of 0.02 s.
    EXPECT_NEAR(Input::touches()[static_cast<size_t>(id)].position.x,
                1440 + 2 * 0.02f * bindings.lookSpeed, 1e-2f);
    // The frame that lets go adds no drag of its own, so the list holds exactly the two from the
    // full tilt.
    frame({axis(GamepadAxis::RightX, 0.1f)});
    EXPECT_EQ(heard()["Look"], (Events{"down", "drag", "drag", "up", "click"}))
        << "back in the dead zone: let go";
}

TEST_F(GamepadBindingsTest, WhileDrivingTheLeftStickHoldsTheDrivingButtons) {
    stick.transform().setLocalScale(Vec3(0)); // hidden the way the game hides controls
    frame({axis(GamepadAxis::LeftY, 1)});
    // Both changes arrive in one frame: the forward push falls to 0.3, too little to hold Gas,
    // while -0.9 to the left takes hold of SteerLeft.
    frame({axis(GamepadAxis::LeftY, 0.3f), axis(GamepadAxis::LeftX, -0.9f)});
    frame({axis(GamepadAxis::LeftX, 0)});
    const auto got = heard();
    // The hidden stick must stay silent, or the same push would walk and drive at once.
    EXPECT_EQ(got.count("Stick"), 0u);
    EXPECT_EQ(got.at("Gas"), (Events{"down", "up", "click"})) << "let go when the push falls";
    EXPECT_EQ(got.at("SteerLeft"), (Events{"down", "up", "click"}));
}

TEST_F(GamepadBindingsTest, UnpluggingLetsGoOfEveryControlItHeld) {
    frame({axis(GamepadAxis::RightTrigger, 1), axis(GamepadAxis::LeftX, 1),
           axis(GamepadAxis::RightY, -1), press(GamepadButton::A)});
    // One finger each for the trigger, the left stick, the right stick and A: controls held
    // together don't share a touch.
    EXPECT_EQ(Input::touchCount(), 4);
    // Throws away the presses, so that the first event heard after unplugging can be checked to be
    // the release.
    heard();
    frame({{.kind = Kind::PadRemoved, .pad = kPad}});
    const auto got = heard();
    for (const char* name : {"Fire", "Stick", "Look", "Jump"})
        ASSERT_TRUE(got.count(name) && got.at(name).front() == "up") << name;
    // The count is read once a new frame has begun, when the lifted touches have left the list.
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // A lone "down" shows that the old press was fully given up and the button can be pressed
    // afresh.
    frame({{.kind = Kind::PadAdded, .pad = kPad}, press(GamepadButton::A)}); // plugged in again
    EXPECT_EQ(heard()["Jump"], (Events{"down"}));
}

TEST_F(GamepadBindingsTest, InAMenuTheDpadMovesTheFocusAndAPressesTheFocusedButton) {
    GameObject& panel = box(root, "Menu", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    std::vector<std::string> clicked;
    // Resume is 100 px above the middle and Lobby 100 px below it, so one step down on the pad
    // goes from the first to the second.
    for (const auto& [name, y] : {std::pair{"Resume", 100.0f}, std::pair{"Lobby", -100.0f}}) {
        GameObject& b = box(panel, name, {0.5f, 0.5f}, {0, y}, {300, 100});
        b.addComponent<Button>().addListener(
            [&clicked, n = std::string(name)] { clicked.push_back(n); });
    }
    // The press belongs to play because the look area is still shown. Its release comes when the
    // menu has the pad, and must not count as a click on the focused button.
    frame({press(GamepadButton::A)}); // a jump as the menu comes up
    look.setActive(false);            // paused: the look area goes
    frame();
    frame({lift(GamepadButton::A)});
    EXPECT_TRUE(clicked.empty()) << "the A held from play presses nothing";
    const UiFocus& focus = *scene().findSystem<UiFocus>();
    ASSERT_TRUE(focus.focused());
    // No direction has been pressed yet: the menu gives the focus to its upper button by itself.
    EXPECT_EQ(focus.focused()->name, "Resume");

    frame({press(GamepadButton::DpadDown)});
    EXPECT_EQ(focus.focused()->name, "Lobby");
    // The focus has already moved, so letting go of the pad's direction in the same frame as the
    // press can't change which button A goes to.
    frame({lift(GamepadButton::DpadDown), press(GamepadButton::A)});
    EXPECT_TRUE(clicked.empty()) << "a press clicks on release, as a tap";
    frame({lift(GamepadButton::A)});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Lobby"}));

    frame({{.kind = Kind::PadRemoved, .pad = kPad}});
    EXPECT_FALSE(focus.focused()) << "no pad, no focus shown";
}

} // namespace
} // namespace nf::testing
