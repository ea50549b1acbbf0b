#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_space.h"
#include "player/controls/DesktopBindings.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace nf::testing {
namespace {

using Events = std::vector<std::string>;
using Kind = InputEvent::Kind;

// The on-foot controls of a game screen and the bindings that work them.
class DesktopBindingsTest : public UiFixture {
protected:
    DesktopBindingsTest()
        : root(canvas()), look(box(root, "Look", {1, 0.5f}, {0, 0}, {960, 1080})),
          stick(box(root, "Stick", {0, 0}, {100, 100}, {300, 300})),
          pause(box(root, "Pause", {1, 1}, {-20, -20}, {100, 100})),
          resume(box(root, "Resume", {0.5f, 0.5f}, {0, 0}, {300, 100})), stickProbe(probe(stick)),
          lookProbe(probe(look)), pauseProbe(probe(pause)), resumeProbe(probe(resume)),
          bindings(scene().createObject("Bindings").addComponent<DesktopBindings>()) {
        bindings.movementStick = &stick;
        bindings.lookArea = &look;
        bindings.pauseButtons = {&resume, &pause};
        resume.setActive(false);
    }

    // One frame: window events, then the engine's frame (the bindings read keys at its start).
    void frame(std::initializer_list<InputEvent> events = {}) {
        Input::beginFrame();
        for (const InputEvent& e : events)
            Input::apply(e);
        engine.frame(0.02f);
    }

    // Where a control that stored `pointerId` reads its pointer: the touch at that place when
    // there is one, else the mouse.
    static Vec2 pointerPosition(int pointerId) {
        if (pointerId >= 0 && pointerId < Input::touchCount())
            return Input::touches()[static_cast<size_t>(pointerId)].position;
        return Input::mousePosition();
    }

    GameObject& root;
    GameObject& look;
    GameObject& stick;
    GameObject& pause;
    GameObject& resume;
    UiProbe& stickProbe;
    UiProbe& lookProbe;
    UiProbe& pauseProbe;
    UiProbe& resumeProbe;
    DesktopBindings& bindings;
};

TEST_F(DesktopBindingsTest, HeldKeyHoldsAVirtualFingerOnTheStickPushedToItsEdge) {
    frame({{.kind = Kind::KeyDown, .key = nf::Key::D}});
    ASSERT_EQ(stickProbe.received.size(), 1u);
    const int id = stickProbe.received[0].pointerId;
    // The stick's centre is (250, 250) and its half-width 150: the finger is at the right edge.
    EXPECT_EQ(pointerPosition(id), Vec2(400, 250));
    EXPECT_TRUE(Input::touches()[static_cast<size_t>(id)].isVirtual);

    frame({{.kind = Kind::KeyDown, .key = nf::Key::W}}); // up and right together
    const Vec2 diagonal = Vec2(250, 250) + glm::normalize(Vec2(1, 1)) * 150.0f;
    EXPECT_NEAR(pointerPosition(id).x, diagonal.x, 1e-3f);
    EXPECT_NEAR(pointerPosition(id).y, diagonal.y, 1e-3f);

    frame({{.kind = Kind::KeyUp, .key = nf::Key::D}, {.kind = Kind::KeyUp, .key = nf::Key::W}});
    const std::string n = std::to_string(id);
    EXPECT_EQ(stickProbe.events, (Events{"down " + n, "drag " + n, "up " + n, "click " + n}));
}

TEST_F(DesktopBindingsTest, MouseMotionDragsTheLookAreaWhileItIsShown) {
    frame();
    EXPECT_TRUE(Input::mouseCaptured());
    ASSERT_EQ(lookProbe.received.size(), 1u);
    const int id = lookProbe.received[0].pointerId;
    EXPECT_EQ(pointerPosition(id), Vec2(1440, 540)); // the look area's centre

    frame({{.kind = Kind::MouseMove, .position = {5, 5}, .delta = {12, -4}}});
    EXPECT_EQ(pointerPosition(id), Vec2(1452, 536));
    EXPECT_EQ(lookProbe.events.back(), "drag " + std::to_string(id));

    look.setActive(false); // paused or dead: the mouse is free for the menus
    frame();
    EXPECT_FALSE(Input::mouseCaptured());
    EXPECT_EQ(lookProbe.events.back(), "up " + std::to_string(id));
}

TEST_F(DesktopBindingsTest, EscapeClicksTheFirstShownOfItsButtons) {
    frame({{.kind = Kind::KeyDown, .key = nf::Key::Escape}});
    frame({{.kind = Kind::KeyUp, .key = nf::Key::Escape}});
    EXPECT_EQ(pauseProbe.events.size(), 3u);
    EXPECT_EQ(pauseProbe.events.back().rfind("click", 0), 0u);

    resume.setActive(true); // the pause menu is open: Escape now resumes
    frame({{.kind = Kind::KeyDown, .key = nf::Key::Escape}});
    frame({{.kind = Kind::KeyUp, .key = nf::Key::Escape}});
    EXPECT_EQ(resumeProbe.events.size(), 3u);
    EXPECT_EQ(pauseProbe.events.size(), 3u);
}

// A quick tap on a slow machine: the key goes down and up between two frames.
TEST_F(DesktopBindingsTest, AKeyTappedBetweenTwoFramesIsHeldForOneFrameAndClicks) {
    frame({{.kind = Kind::KeyDown, .key = nf::Key::Escape},
           {.kind = Kind::KeyUp, .key = nf::Key::Escape}});
    EXPECT_TRUE(Input::key(nf::Key::Escape)) << "held for the frame it arrived in";
    frame();
    EXPECT_FALSE(Input::key(nf::Key::Escape));
    ASSERT_EQ(pauseProbe.events.size(), 3u);
    EXPECT_EQ(pauseProbe.events.back().rfind("click", 0), 0u);
    frame();
    EXPECT_EQ(pauseProbe.events.size(), 3u) << "one tap, one click";
}

// Notes, at its first physics tick, how many pointer events two controls had heard.
class EarlyWitness : public Component {
public:
    UiProbe* stick = nullptr;
    UiProbe* pause = nullptr;
    std::optional<std::pair<size_t, size_t>> seen;
    void fixedUpdate() override {
        if (!seen)
            seen.emplace(stick->events.size(), pause->events.size());
    }
};

TEST_F(DesktopBindingsTest, AKeyAndATouchReachTheUiAtTheSamePointBeforeTheTicks) {
    // What the front end adds: the UI's pointer events at the engine's input hand-off.
    engine.addHandOff(Engine::HandOff::Input, this,
                      [this](float) { EventSystem::dispatchInput(engine); });
    auto& witness = scene().createObject("Witness").addComponent<EarlyWitness>();
    witness.stick = &stickProbe;
    witness.pause = &pauseProbe;
    const UiSpace pauseSpace = *uiSpaceOf(pause);
    frame({{.kind = Kind::KeyDown, .key = nf::Key::D},
           {.kind = Kind::FingerDown,
            .finger = 7,
            .position = pauseSpace.screenPoint(pauseSpace.rect.center())}});
    ASSERT_TRUE(witness.seen);
    EXPECT_EQ(*witness.seen, std::make_pair(size_t{1}, size_t{1}))
        << "the key's press of the stick and the touch's press of pause, both before the ticks";
    engine.removeHandOff(this);
}

TEST_F(DesktopBindingsTest, MovementKeysWorkTheDrivingButtonsWhileTheStickIsHidden) {
    GameObject& gas = box(root, "Gas", {1, 0}, {-100, 100}, {150, 150});
    UiProbe& gasProbe = probe(gas);
    bindings.forwardButtons = {&gas};
    stick.transform().setLocalScale(Vec3(0)); // hidden the way the game hides controls
    frame({{.kind = Kind::KeyDown, .key = nf::Key::Up}});
    frame({{.kind = Kind::KeyUp, .key = nf::Key::Up}});
    EXPECT_TRUE(stickProbe.events.empty());
    ASSERT_EQ(gasProbe.events.size(), 3u);
    EXPECT_EQ(gasProbe.events[0].rfind("down", 0), 0u);
}

// C and E hold the crouch and pick-up buttons; with the mouse captured the left button fires
// wherever the hidden pointer is, over those two buttons too (a player cannot aim it there).
TEST_F(DesktopBindingsTest, CAndEPressTheirButtonsAndACapturedClickAlwaysFires) {
    GameObject& fire = box(root, "Fire", {1, 0}, {-100, 100}, {100, 100});
    GameObject& crouch = box(root, "Crouch", {1, 0}, {-100, 600}, {100, 100});
    GameObject& pickup = box(root, "Pickup", {1, 0}, {-250, 600}, {100, 100});
    std::map<std::string, UiProbe*> probes{
        {"Fire", &probe(fire)}, {"Crouch", &probe(crouch)}, {"Pickup", &probe(pickup)}};
    bindings.fireButtons = {&fire};
    bindings.crouchButtons = {&crouch};
    bindings.pickupButtons = {&pickup};
    frame(); // the look area is shown: the mouse is captured
    ASSERT_TRUE(Input::mouseCaptured());

    const auto pressed = [&] {
        std::string presses;
        for (auto& [control, p] : probes) {
            if (!p->events.empty() && p->events.front().rfind("down", 0) == 0)
                presses += (presses.empty() ? "" : " ") + control;
            p->events.clear();
        }
        return presses;
    };
    const auto click = [&](Vec2 at) {
        frame({{.kind = Kind::MouseMove, .position = at}});
        frame({{.kind = Kind::MouseDown, .button = 1, .position = at}});
        // The hidden pointer wanders while held: the click stays where it went down.
        frame({{.kind = Kind::MouseMove, .position = {100, 100}}});
        frame({{.kind = Kind::MouseUp, .button = 1, .position = {100, 100}}});
    };
    struct Case {
        const char* what;
        Key key;      // Unknown: a left click at `clickAt`
        Vec2 clickAt; // [Units: px]
        const char* pressed;
    };
    const Case cases[] = {
        {"a click over the crouch button", Key::Unknown, {1770, 650}, "Fire"},
        {"a click over the pick-up button", Key::Unknown, {1620, 650}, "Fire"},
        {"a click over the look area", Key::Unknown, {1000, 500}, "Fire"},
        {"a click over the fire button", Key::Unknown, {1770, 150}, "Fire"},
        {"C", Key::C, {}, "Crouch"},
        {"E", Key::E, {}, "Pickup"},
    };
    for (const Case& c : cases) {
        if (c.key == Key::Unknown) {
            click(c.clickAt);
        } else {
            frame({{.kind = Kind::KeyDown, .key = c.key}});
            frame({{.kind = Kind::KeyUp, .key = c.key}});
        }
        EXPECT_EQ(pressed(), c.pressed) << c.what;
    }
}

TEST_F(DesktopBindingsTest, WhileTheLookAreaIsHiddenOnlyThePauseButtonsAnswerTheKeys) {
    GameObject& jump = box(root, "Jump", {1, 0}, {-100, 300}, {100, 100});
    GameObject& car = box(root, "Car", {0.5f, 0}, {0, 100}, {200, 80});
    GameObject& gun = box(root, "Gun 1", {0.5f, 1}, {0, -100}, {100, 50});
    UiProbe& jumpProbe = probe(jump);
    UiProbe& carProbe = probe(car);
    UiProbe& gunProbe = probe(gun);
    GameObject& crouch = box(root, "Crouch", {1, 0}, {-100, 600}, {100, 100});
    UiProbe& crouchProbe = probe(crouch);
    bindings.jumpButtons = {&jump};
    bindings.carButtons = {&car};
    bindings.numberButtons = {&gun};
    bindings.crouchButtons = {&crouch};
    look.setActive(false); // a pause menu in its place
    resume.setActive(true);
    for (Key key : {Key::Space, Key::F, Key::Num1, Key::W, Key::C}) {
        frame({{.kind = Kind::KeyDown, .key = key}});
        frame({{.kind = Kind::KeyUp, .key = key}});
    }
    EXPECT_TRUE(jumpProbe.events.empty());
    EXPECT_TRUE(carProbe.events.empty());
    EXPECT_TRUE(gunProbe.events.empty());
    EXPECT_TRUE(crouchProbe.events.empty());
    EXPECT_TRUE(stickProbe.events.empty());

    frame({{.kind = Kind::KeyDown, .key = Key::Escape}});
    frame({{.kind = Kind::KeyUp, .key = Key::Escape}});
    ASSERT_EQ(resumeProbe.events.size(), 3u);
    EXPECT_EQ(resumeProbe.events.back().rfind("click", 0), 0u);
}

TEST_F(DesktopBindingsTest, AKeyHeldWhenTheLookAreaGoesLetsGoAndPressesAgainWhenItComesBack) {
    frame({{.kind = Kind::KeyDown, .key = Key::W}});
    ASSERT_EQ(stickProbe.events.size(), 1u);
    look.setActive(false);
    frame();
    ASSERT_EQ(stickProbe.events.size(), 3u) << "the stick is still pushed";
    EXPECT_EQ(stickProbe.events[1].rfind("up", 0), 0u);
    look.setActive(true);
    frame();
    ASSERT_EQ(stickProbe.events.size(), 4u);
    EXPECT_EQ(stickProbe.events[3].rfind("down", 0), 0u);
}

} // namespace
} // namespace nf::testing
