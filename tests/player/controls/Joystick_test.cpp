/*
 * Puts scripted fingers on the movement stick and follows their effect: the finger's offset
 * becomes a value, and the value sets the knob, the pitch of the footsteps and the walk of a real
 * player controller. The finger calls only queue or change input, so each is followed by a frame
 * before anything is read. The last test runs no frames and checks what a scene file leaves in the
 * fields of the controls.
 */
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/scene_loader.h"
#include "player/Controllers.h"
#include "player/camera/TouchFieldControllerNew.h"
#include "player/controls/Joystick.h"
#include "player/controls/ShotingJoyStick.h"
#include "player/controls/crouchButton.h"
#include "stick_input_fixture.h"

#include <glm/geometric.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace player_test {
namespace {

// With a half-width of 100, an offset in px is also the per cent of the half-width, which keeps
// the cases below easy to read.
constexpr nf::Vec2 kCentre{300, 300}; // [Units: screen px]
constexpr float kHalfWidth = 100;     // [Units: screen px]

class JoystickTest : public TouchControlsTest {
protected:
    // The sound is set up before the first frame, with playOnAwake off, so that a playing source
    // later can only come from a held stick. The clip's samples are all zero.
    JoystickTest() {
        stick.walk = &walk;
        walk.clip = std::make_shared<nf::AudioClip>("steps", 1, std::vector<float>(44100, 0.f));
        walk.playOnAwake = false;
        frame(); // every component starts
    }
    // Holds a finger `offset` px from the stick's centre for one frame and reads the value.
    nf::Vec2 valueAt(nf::Vec2 offset) {
        // The value is read before the finger lifts, because letting go sets it back to zero. The
        // frame after the release lets the next case start from a stick at rest.
        fingerDown(1, kCentre + offset);
        frame();
        const nf::Vec2 value = stick.AxisNormalized();
        fingerUp(1, kCentre + offset);
        frame();
        return value;
    }

    nf::GameObject& base = stickBase("MoveStick", kCentre, kHalfWidth);
    Joystick& stick = base.addComponent<Joystick>();
    nf::AudioSource& walk = base.addComponent<nf::AudioSource>();
};

TEST_F(JoystickTest, ValueHasADeadZoneThenGrowsFourTimesAsFastUpToLengthOne) {
    struct Case {
        nf::Vec2 offset; // [Units: screen px] from the centre; the half-width is 100
        nf::Vec2 expected;
    };
    // The last row in numbers: (30, 40) is a raw (0.3, 0.4), four times that is (1.2, 1.6) with
    // length 2, and dividing by 2 gives (0.6, 0.8). The direction survives the cap because both
    // parts shrink together.
    const Case cases[] = {
        {{0.5f, 0}, {0, 0}},      // 0.5 % of the half-width: dead zone
        {{0, -0.9f}, {0, 0}},     // still inside it
        {{10, 0}, {0.4f, 0}},     // 10 %: four times the raw value
        {{0, 10}, {0, 0.4f}},     // in any direction
        {{25, 0}, {1, 0}},        // 25 %: length 1
        {{-60, 0}, {-1, 0}},      // beyond: stays length 1
        {{30, 40}, {0.6f, 0.8f}}, // beyond, diagonally: scaled to length 1
    };
    for (const Case& c : cases) {
        const nf::Vec2 value = valueAt(c.offset);
        EXPECT_NEAR(value.x, c.expected.x, 1e-5f) << "offset " << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(value.y, c.expected.y, 1e-5f) << "offset " << c.offset.x << ", " << c.offset.y;
    }
}

TEST_F(JoystickTest, FingerFarOutsideKeepsLengthOneAndTheKnobOnTheEdgeUntilRelease) {
    nf::RectTransform& knob = knobOf(base);
    // The finger must land on the stick first. After that the stick keeps following it, even far
    // outside its own rectangle.
    fingerDown(1, {310, 300});
    frame();
    fingerMove(1, {1300, 300}); // ten half-widths to the right
    frame();
    EXPECT_FLOAT_EQ(glm::length(stick.InputVector), 1);
    EXPECT_NEAR(knob.center().x, kCentre.x + kHalfWidth, 1e-3f);
    EXPECT_NEAR(knob.center().y, kCentre.y, 1e-3f);

    fingerMove(1, {900, 900}); // far off diagonally: the knob on the edge towards the finger
    frame();
    // The finger is 600 px right and 600 px up from the centre, so the knob goes 100 px along the
    // diagonal: about 70.7 px on each axis.
    const float edge = kHalfWidth / std::sqrt(2.f);
    EXPECT_FLOAT_EQ(glm::length(stick.AxisNormalized()), 1);
    EXPECT_NEAR(knob.center().x, kCentre.x + edge, 1e-3f);
    EXPECT_NEAR(knob.center().y, kCentre.y + edge, 1e-3f);

    fingerUp(1, {900, 900});
    frame();
    // Letting go clears the pressed flag and the value and puts the knob back in the centre, with
    // no further input needed.
    EXPECT_FALSE(stick.Pressed);
    EXPECT_EQ(stick.InputVector, nf::Vec2(0));
    EXPECT_NEAR(glm::length(knob.center() - kCentre), 0, 1e-3f);
}

TEST_F(JoystickTest, FootstepsLoopWhileHeldAtAPitchOfThePushNeverBelowPointSix) {
    EXPECT_TRUE(walk.loop);
    EXPECT_FALSE(walk.isPlaying());
    // The pitch follows the sum of the two parts, not the length: 0.7 + 0.7 = 1.4, where the
    // length would be about 0.99. For the first case the sum is 0.3, which is raised to the floor
    // of 0.6.
    struct Case {
        nf::Vec2 offset; // raw value x 100
        float pitch;
    };
    // (7.5, 0) reads (0.3, 0); (17.5, 17.5) reads (0.7, 0.7).
    for (const Case& c : {Case{{7.5f, 0}, 0.6f}, Case{{17.5f, 17.5f}, 1.4f}}) {
        fingerDown(1, kCentre + c.offset);
        frame();
        EXPECT_TRUE(walk.isPlaying());
        EXPECT_NEAR(walk.pitch, c.pitch, 1e-5f);
        fingerUp(1, kCentre + c.offset);
        frame();
        // One frame after the release is enough to stop the loop; it doesn't play to the end of
        // the clip.
        EXPECT_FALSE(walk.isPlaying());
    }
}

// The movement stick drives a real player controller on "thePlayer".
class JoystickWithPlayerTest : public TouchControlsTest {
protected:
    JoystickWithPlayerTest() {
        // The controller gets its gun before the first frame runs, so it starts with a filled
        // list.
        controller.gunsArray.emplace_back(&gun);
        gun.setActive(false);
        frame();
    }
    nf::Vec3 bodyAt() const { return body.transform().position(); }

    nf::GameObject& body = engine.scene().createObject("thePlayer");
    Controllers& controller = body.addComponent<Controllers>();
    nf::GameObject& gun = engine.scene().createObject("Gun0", &body.transform());
    nf::GameObject& base = stickBase("MoveStick", kCentre, kHalfWidth);
    Joystick& stick = base.addComponent<Joystick>();
};

TEST_F(JoystickWithPlayerTest, HeldStickMovesTheBodyEveryFrameAndAReleasedOneHoldsIt) {
    // The constructor above gives the stick no player; by the end of the first frame it is linked
    // to the controller on the "thePlayer" object.
    ASSERT_EQ(stick.thePlayer.get(), &controller);
    fingerDown(1, kCentre + nf::Vec2{0, kHalfWidth}); // full forward
    frames(10);
    // The frame in which the finger lands already moves the body, so ten frames make ten steps.
    const float walked = 10 * kFrame * Controllers::kForwardSpeed;
    EXPECT_NEAR(bodyAt().z, walked, 1e-4f);

    fingerUp(1, kCentre + nf::Vec2{0, kHalfWidth});
    frame();                                  // takes the held position
    body.transform().setPosition({2, 3, -4}); // pushed away while released
    frame();
    // While the stick is released, x and z are put back each frame: x from 2 to 0, z from -4 to
    // where the walk ended.
    EXPECT_NEAR(bodyAt().x, 0, 1e-5f);
    EXPECT_NEAR(bodyAt().y, 3, 1e-5f); // height is free: falls and jumps go on
    EXPECT_NEAR(bodyAt().z, walked, 1e-4f);
}

TEST_F(JoystickWithPlayerTest, HoldingInsideTheDeadZoneMovesNothingAndKeepsTheHeldPosition) {
    body.transform().setPosition({1, 0, 1});
    frame(); // released: holds (0, 0, 0), where the body was at start
    EXPECT_NEAR(glm::length(bodyAt()), 0, 1e-5f);

    // Half a pixel is 0.5 % of the half-width: the stick counts as held, which suspends the pull
    // back, but its value stays zero.
    fingerDown(1, kCentre + nf::Vec2{0.5f, 0});
    // The body is moved again after the finger is down, since the frame above had put it back at
    // the start.
    body.transform().setPosition({1, 0, 1});
    frames(5);
    EXPECT_EQ(stick.AxisNormalized(), nf::Vec2(0));
    EXPECT_FALSE(controller.active);
    EXPECT_NEAR(bodyAt().x, 1, 1e-5f); // held, but moved by nothing

    // A walk would have made its end the new held position. This hold moved nothing, so the
    // release still pulls the body to the old one, the origin.
    fingerUp(1, kCentre + nf::Vec2{0.5f, 0});
    frame();
    EXPECT_NEAR(glm::length(bodyAt()), 0, 1e-5f); // back where it was last held
}

// The touch controls as a scene file places them, with the fields a designer sets.
TEST(TouchControlsSceneTest, EveryControlIsPlacedByASceneFileWithItsFields) {
    // No frame is run after loading, so the fields are read as the loader set them, before a
    // component could change them on start.
    nf::Engine engine{nf::platformSetup()};
    // MoveStick names "Canvas/Knob" before the file lists that object, so references must be
    // resolved whatever the order. A path always names an object: a field that wants a component,
    // such as Handle or walk, gets the matching component of that object.
    nf::loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
      {"name": "Camera"}, {"name": "Target"},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "MoveStick", "components": [{"type": "RectTransform"}, {"type": "Image"},
           {"type": "AudioSource", "loop": true},
           {"type": "Joystick", "Handle": "Canvas/Knob", "HandleRange": 0.5,
            "walk": "Canvas/MoveStick"}]},
        {"name": "Knob", "components": [{"type": "RectTransform"}]},
        {"name": "FireStick", "components": [{"type": "RectTransform"},
           {"type": "ShotingJoyStick", "Handle": "Canvas/Knob", "HandleRange": 0.75}]},
        {"name": "TouchField", "components": [{"type": "TouchField"}]},
        {"name": "Jump", "components": [{"type": "jumpButton"}]},
        {"name": "Fire", "components": [{"type": "shotButton"}]},
        {"name": "Reload", "components": [{"type": "ReloadButton"}]},
        {"name": "Crouch", "components": [{"type": "crouchButton", "isCrouch": true}]},
        {"name": "PickUp", "components": [{"type": "pickupButton"}]}]},
      {"name": "CameraRig", "components": [{"type": "TouchFieldController"}]},
      {"name": "SecondRig", "components": [{"type": "TouchFieldControllerNew",
         "Zrotation": 0, "camera": "Camera", "target": "Target",
         "distanceFromTarget": 4, "rotationSmoothTime": 0.1}]}
    ]})"),
                      "controls");
    nf::Scene& scene = engine.scene();
    const auto* knob = scene.findPath("Canvas/Knob")->getComponent<nf::RectTransform>();
    const auto* move = scene.findFirst<Joystick>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->Handle.get(), knob);
    EXPECT_FLOAT_EQ(move->HandleRange, 0.5f);
    EXPECT_EQ(move->walk.get(),
              scene.findPath("Canvas/MoveStick")->getComponent<nf::AudioSource>());
    const auto* fire = scene.findFirst<ShotingJoyStick>();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->Handle.get(), knob);
    EXPECT_FLOAT_EQ(fire->HandleRange, 0.75f);
    EXPECT_TRUE(scene.findFirst<crouchButton>()->isCrouch);
    const auto* second = scene.findFirst<TouchFieldControllerNew>();
    // These two fields hold objects, so they are compared with the objects themselves and not with
    // a component on them.
    EXPECT_EQ(second->camera.get(), scene.findPath("Camera"));
    EXPECT_EQ(second->target.get(), scene.findPath("Target"));
    EXPECT_FLOAT_EQ(second->distanceFromTarget, 4);
    EXPECT_FLOAT_EQ(second->rotationSmoothTime, 0.1f);
}

} // namespace
} // namespace player_test
