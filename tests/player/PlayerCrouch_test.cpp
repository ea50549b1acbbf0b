#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/pointer_event.h"
#include "player/Controllers_scene.h"
#include "player/PlayerCrouch.h"
#include "player/controls/crouchButton.h"

namespace player_scene_test {
namespace {

// The body as the game world builds it, a 1 m ball with a box inside it and the view 0.6 m over
// its centre, on flat ground (its top at height 0); the crouch button and the body's crouch.
class PlayerCrouchTest : public PlayerSceneTest {
protected:
    PlayerCrouchTest() {
        auto& floor = object("Ground");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<nf::BoxCollider>().size = {40, 1, 40};
        body.transform().setPosition({0, 0.5f, 0});
        rigidbody.mass = 2.5f;
        rigidbody.freezeRotationX = rigidbody.freezeRotationY = rigidbody.freezeRotationZ = true;
        ball.radius = 0.5f;
        box.addComponent<nf::BoxCollider>().size = {0.5f, 0.9f, 0.5f};
        view.transform().setLocalPosition({0, 0.6f, 0});
        player.playerRigidBody = &rigidbody;
        crouch.body = &ball;
        crouch.hitBox = &box;
        crouch.view = &view;
        startGame();
        frames(25); // settled on the ground
    }
    void press() { button.onPointerDown(nf::PointerEvent{}); }
    float eye() const { return view.transform().position().y; }

    nf::Rigidbody& rigidbody = body.addComponent<nf::Rigidbody>();
    nf::SphereCollider& ball = body.addComponent<nf::SphereCollider>();
    nf::GameObject& box = object("thePlayerBox", &body);
    nf::GameObject& view = object("Main Camera", &body);
    crouchButton& button = object("CrouchButton").addComponent<crouchButton>();
    PlayerCrouch& crouch = body.addComponent<PlayerCrouch>();
};

TEST_F(PlayerCrouchTest, WhileTheFlagHoldsTheBodyIsLowerShorterAndWalksAtHalfPace) {
    ASSERT_NEAR(eye(), 1.1f, 0.02f) << "standing: the ball's 0.5 m and the view's 0.6 m";
    press();
    frames(25);
    EXPECT_TRUE(button.isCrouch);
    EXPECT_TRUE(crouch.crouched());
    EXPECT_NEAR(eye(), 0.3f + 0.3f, 0.02f);
    EXPECT_NEAR(body.transform().position().y, 0.3f, 0.02f) << "the ball's bottom stays down";
    EXPECT_FLOAT_EQ(ball.radius, 0.3f);
    EXPECT_FLOAT_EQ(box.transform().localScale().y, 0.6f);

    const nf::Vec3 before = body.transform().position();
    moveStick.InputVector = {0, 1};
    player.movePlayer();
    EXPECT_NEAR(body.transform().position().z - before.z, 5 * kFrame * 0.5f, 1e-5f);
    moveStick.InputVector = {0, 0};

    press(); // let go: there is room
    frames(25);
    EXPECT_FALSE(crouch.crouched());
    EXPECT_NEAR(eye(), 1.1f, 0.02f);
    EXPECT_FLOAT_EQ(ball.radius, 0.5f);
    EXPECT_FLOAT_EQ(box.transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(crouch.pace(), 1);
}

TEST_F(PlayerCrouchTest, UnderALowRoofTheBodyStaysDownUntilThereIsRoom) {
    press();
    frames(5);
    // A roof 0.8 m up: above the crouched ball's top (0.6 m), below the standing one's (1 m).
    auto& roof = object("Roof");
    roof.transform().setPosition({0, 0.8f + 0.05f, 0});
    roof.addComponent<nf::BoxCollider>().size = {4, 0.1f, 4};
    frames(2);
    press();
    frames(25);
    EXPECT_TRUE(crouch.crouched()) << "stood up into the roof";
    EXPECT_NEAR(eye(), 0.6f, 0.02f);

    roof.transform().setPosition({10, 0.85f, 0}); // out of the way
    frames(3);
    EXPECT_FALSE(crouch.crouched());
    EXPECT_NEAR(eye(), 1.1f, 0.05f);
}

} // namespace
} // namespace player_scene_test
