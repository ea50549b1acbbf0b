/*
 * Checks how the player's body moves, turns and jumps in the scene that PlayerSceneTest provides.
 * Tests set the stick, the look area or the body's spin, then call movePlayer or jumpPlayer
 * directly or let whole frames run, and read the body's transform or velocity. Each fixture calls
 * startGame in its constructor, after any parts it adds, so the game is already running when a
 * test begins.
 */
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"
#include "player/Controllers_scene.h"

#include <cmath>

namespace player_scene_test {
namespace {

// True when two rotations differ by less than a hundredth of a degree.
bool sameRotation(nf::Quat a, nf::Quat b) {
    // Compares the angle and not the four numbers, because q and -q are the same rotation.
    return nf::angleBetween(a, b) < 0.01f;
}

class ControllersBodyTest : public PlayerSceneTest {
protected:
    ControllersBodyTest() { startGame(); }
};

TEST_F(ControllersBodyTest, TheStickMovesTheBodyAlongItsForwardAndRight) {
    body.transform().setPosition({0, 10, 0});
    body.transform().setEulerAngles({0, 90, 0}); // facing +x; right is -z
    moveStick.InputVector = {0, 1};
    player.movePlayer(); // one frame of kFrame seconds
    // Forward speed is 5 units per second, so one frame moves the body 5 * kFrame along +x and
    // leaves its height at 10.
    EXPECT_LT(glm::distance(body.transform().position(), nf::Vec3(5 * kFrame, 10, 0)), 1e-5f);
    EXPECT_TRUE(player.active);

    moveStick.InputVector = {-1, 0};
    player.movePlayer();
    // Sideways speed is 4 units per second. Right is -z here, so a stick pushed left adds 4 *
    // kFrame to z.
    EXPECT_LT(glm::distance(body.transform().position(), nf::Vec3(5 * kFrame, 10, 4 * kFrame)),
              1e-5f);
    EXPECT_EQ(minimap.transform().position(), body.transform().position() + nf::Vec3(0, 48, 0));
}

TEST_F(ControllersBodyTest, WalkingWhileLookingUpLiftsTheBody) {
    body.transform().setPosition({0, 0, 0});
    body.transform().setEulerAngles({-30, 0, 0}); // a negative pitch looks up
    moveStick.InputVector = {0, 1};
    player.movePlayer();
    // The step follows the tilted forward direction: at 30 degrees up, sin 30 = 0.5 of it goes
    // into height and cos 30 = sqrt(3) / 2 into z.
    EXPECT_NEAR(body.transform().position().y, 5 * kFrame * 0.5f, 1e-5f);
    EXPECT_NEAR(body.transform().position().z, 5 * kFrame * std::sqrt(3.0f) / 2, 1e-5f);
}

TEST_F(ControllersBodyTest, AStickInItsDeadZoneMovesNothingButStillPlacesTheMinimap) {
    body.transform().setPosition({2, 0, 3});
    // The flag is cleared and the minimap moved away first, so the checks can tell what movePlayer
    // changed.
    player.active = false;
    moveStick.InputVector = {0.005f, 0};
    minimap.transform().setPosition({0, 0, 0});
    player.movePlayer();
    EXPECT_EQ(body.transform().position(), nf::Vec3(2, 0, 3));
    EXPECT_FALSE(player.active) << "no new held position is taken";
    EXPECT_EQ(minimap.transform().position(), nf::Vec3(2, 48, 3));
}

TEST_F(ControllersBodyTest, WhileLookingTheBodyTakesTheRigPitchAndYawWithoutRoll) {
    cameraRig.transform().setLocalEulerAngles({20, 135, 0});
    // Starts with a roll of 30 so that the test shows it being removed.
    body.transform().setEulerAngles({0, 0, 30});
    lookArea.Pressed = true;
    frames(1);
    EXPECT_TRUE(sameRotation(body.transform().rotation(), nf::eulerToQuat({20, 135, 0})));
}

TEST_F(ControllersBodyTest, WithoutLookingOrTurningOnlyTheRollIsCancelled) {
    cameraRig.transform().setLocalEulerAngles({20, 135, 0});
    body.transform().setEulerAngles({10, 40, 25});
    frames(1);
    // Pitch 10 and yaw 40 stay as they were and the rig's 20 and 135 are ignored; the roll of 25
    // goes.
    EXPECT_TRUE(sameRotation(body.transform().rotation(), nf::eulerToQuat({10, 40, 0})));
}

class ControllersJumpTest : public PlayerSceneTest {
protected:
    ControllersJumpTest() {
        rigidbody.mass = 70;
        // Without gravity, vertical speed comes from the jump alone, and without angular drag the
        // spin that a test sets does not fade.
        rigidbody.useGravity = false;
        rigidbody.angularDrag = 0;
        body.addComponent<nf::BoxCollider>().size = {0.6f, 1.8f, 0.6f};
        player.playerRigidBody = &rigidbody;
        startGame();
    }
    // Members are initialised before the constructor's body runs, so the rigidbody exists when it
    // is set up there.
    nf::Rigidbody& rigidbody = body.addComponent<nf::Rigidbody>();
};

TEST_F(ControllersJumpTest, AJumpAtRestDoesNothing) {
    player.jumpPlayer();
    frames(1);
    EXPECT_EQ(rigidbody.velocity(), nf::Vec3(0));
    EXPECT_FALSE(jumpSound.isPlaying());
}

TEST_F(ControllersJumpTest, AJumpWhileTheBodyTurnsPushesItUpForOnePhysicsStep) {
    // A body at rest takes no jump, so the tests give it a spin about the vertical axis, which
    // adds no upward speed itself.
    rigidbody.setAngularVelocity({0, 1, 0});
    frames(1);
    player.jumpPlayer();
    EXPECT_TRUE(jumpSound.isPlaying());
    frames(1);
    // 700 N for one 0.02 s step on 70 kg.
    EXPECT_NEAR(rigidbody.velocity().y, 700 * 0.02f / 70, 1e-4f);
    frames(1);
    EXPECT_NEAR(rigidbody.velocity().y, 700 * 0.02f / 70, 1e-4f) << "the force acts once";
}

TEST_F(ControllersJumpTest, JumpsWhileTimeIsStoppedDoNothingThenOrAfter) {
    // With this spin the presses would count if time were running, so the pause is what stops
    // them.
    rigidbody.setAngularVelocity({0, 1, 0});
    frames(1);
    nf::Time::setTimeScale(0); // paused
    for (int press = 0; press < 10; ++press) {
        player.jumpPlayer();
        frames(1);
    }
    EXPECT_FALSE(jumpSound.isPlaying());
    nf::Time::setTimeScale(1);
    frames(2);
    // Had the ten presses been stored, 7000 N for one 0.02 s step on 70 kg would give 2 m/s here.
    EXPECT_EQ(rigidbody.velocity().y, 0) << "presses made while paused pushed after the pause";
}

} // namespace
} // namespace player_scene_test
