/*
 * Follows a look drag from the pointer to the camera rig: the touch field turns pointer movement
 * into `TouchDist`, and the controller on the rig adds it up as yaw and pitch in degrees. The two
 * link up in the first frame, which is also when the stored sensitivity is read. So each test
 * prepares its save record first, then starts the game, then drags.
 */
#include "persistence/save_system.h"
#include "platform/app/platform_setup.h"
#include "platform/ui/pointer_event.h"
#include "player/controls/TouchField.h"
#include "player/controls/TouchFieldController.h"
#include "stick_input_fixture.h"

#include <limits>
#include <optional>

namespace player_test {
namespace {

class TouchFieldTest : public TouchControlsTest {
protected:
    // Kept out of the constructor so that a test can write a save record before the first frame.
    void startGame() { frame(); }
    // Drags a finger on the look area by `perFrame` px in each of `n` frames.
    void drag(nf::Vec2 perFrame, int n) {
        // Each drag starts here again, so five drags of 500 px end at x = 1700 and stay on the
        // 1920 px screen.
        nf::Vec2 at{1200, 540};
        fingerDown(1, at);
        frame(); // pressed, not moved yet
        for (int i = 0; i < n; ++i) {
            at += perFrame;
            fingerMove(1, at);
            frame();
        }
        fingerUp(1, at);
        frame();
    }

    nf::GameObject& rig = engine.scene().createObject("CameraRig");
    TouchFieldController& rigControl = rig.addComponent<TouchFieldController>();
    nf::GameObject& area = box("TouchField", {1400, 540}, {1000, 1080});
    TouchField& look = area.addComponent<TouchField>();
};

TEST_F(TouchFieldTest, DragsTurnTheRigYawFreelyAndClampThePitchAtSixty) {
    startGame();
    ASSERT_EQ(look.camRotation.get(), &rigControl);
    // 10 px per 0.02 s frame at sensitivity 1: 10 x 0.02 x 9 = 1.8 degrees per frame.
    for (int i = 0; i < 5; ++i)
        drag({10, 0}, 50); // 450 degrees to the right in all
    EXPECT_NEAR(rigControl.camRotation.y, 450, 1e-2f);
    // The controller's own yaw isn't wrapped, while the transform reports 450 - 360 = 90.
    EXPECT_NEAR(rig.transform().localEulerAngles().y, 90, 1e-2f);
    EXPECT_FALSE(look.Pressed);
    EXPECT_EQ(look.TouchDist, nf::Vec2(0));

    // 40 frames of 1.8 degrees would give 72, so the limit is reached on the way.
    drag({0, -10}, 40); // downwards: the pitch grows (looks down) and stops at 60
    EXPECT_FLOAT_EQ(rigControl.camRotation.x, TouchFieldController::kPitchLimit);
    EXPECT_NEAR(rig.transform().localEulerAngles().x, 60, 1e-2f);
    // From 60 to -60 takes 67 frames of 1.8 degrees, which brings the finger to y = 1210. That is
    // past the top of the area at 1080, so a held finger must keep counting outside it.
    drag({0, 10}, 80); // upwards, far: -60 at most (looks up)
    EXPECT_FLOAT_EQ(rigControl.camRotation.x, -TouchFieldController::kPitchLimit);
}

TEST_F(TouchFieldTest, ALookWithTheMouseReadsTheMousePosition) {
    startGame();
    // The event system gets just the press; the move below goes to Input alone, so the field has
    // to look the position up itself.
    engine.scene().system<nf::EventSystem>().pointerDown(nf::kMousePointerId, {1200, 540});
    nf::InputEvent move;
    move.kind = nf::InputEvent::Kind::MouseMove;
    move.position = {1250, 540};
    move.delta = {50, 0};
    nf::Input::apply(move);
    frame();
    EXPECT_EQ(look.TouchDist, nf::Vec2(50, 0));
    // 50 px x 0.02 s x 9 = 9 degrees.
    EXPECT_NEAR(rigControl.camRotation.y, 50 * kFrame * TouchFieldController::kTurnRate, 1e-4f);
}

TEST_F(TouchFieldTest, SensitivityComesFromTheSaveRecordWithZeroNoneOrNoNumberReadAsOne) {
    struct Case {
        std::optional<float> stored; // none: no save record
        float sensitivity;
    };
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const Case& c : {Case{std::nullopt, 1}, Case{0.f, 1}, Case{0.5f, 0.5f}, Case{2.f, 2},
                          Case{std::numeric_limits<float>::quiet_NaN(), 1}, Case{kInfinity, 1},
                          Case{-kInfinity, 1}}) {
        nf::Engine game{nf::platformSetup()};
        TouchField& field = game.scene().createObject("TouchField").addComponent<TouchField>();
        // A value no case expects, so a result of 1 proves that starting the game wrote it.
        field.sensitivity = 7;
        std::filesystem::remove(saveSystem::savePath());
        if (c.stored)
            saveSystem::savePlayer(PlayerDATA(70, nullptr, 0, 0, 1, *c.stored), false);
        game.frame(kFrame);
        EXPECT_FLOAT_EQ(field.sensitivity, c.sensitivity) << "stored " << c.stored.value_or(-1);
    }
}

TEST_F(TouchFieldTest, SensitivityScalesTheTurn) {
    saveSystem::savePlayer(PlayerDATA(70, nullptr, 0, 0, 1, 0.5f), false);
    startGame();
    drag({20, 0}, 10); // 20 px x 0.5 x 0.02 s x 9 = 1.8 degrees per frame
    EXPECT_NEAR(rigControl.camRotation.y, 18, 1e-3f);
}

} // namespace
} // namespace player_test
