/*
 * Tests a camera rig that circles a target. The first engine frame places the camera, moveCamera
 * then turns it smoothly around the target, and later frames only undo a roll of the rig object
 * itself.
 */
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "player/camera/TouchFieldControllerNew.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace player_test {
namespace {

constexpr float kFrame = 0.02f; // [Units: s]

class TouchFieldControllerNewTest : public ::testing::Test {
protected:
    // The camera and target have to be set before the first frame, because that is when the rig
    // places the camera.
    TouchFieldControllerNewTest() {
        rig.camera = &camera;
        rig.target = &target;
        target.transform().setPosition({1, 2, 10});
    }

    // Members are built in the order they are declared, so the engine stays first: the objects
    // below are created in its scene.
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& camera = engine.scene().createObject("Camera");
    nf::GameObject& target = engine.scene().createObject("Target");
    nf::GameObject& rigObject = engine.scene().createObject("Rig");
    TouchFieldControllerNew& rig = rigObject.addComponent<TouchFieldControllerNew>();
};

TEST_F(TouchFieldControllerNewTest, StartPlacesTheCameraBehindTheTargetOnce) {
    engine.frame(kFrame);
    // The target is at z 10 and the distance is 3, which puts the camera at z 7.
    EXPECT_NEAR(glm::length(camera.transform().position() - nf::Vec3(1, 2, 7)), 0, 1e-4f);
    target.transform().setPosition({5, 5, 5}); // nothing follows it afterwards
    engine.frame(kFrame);
    EXPECT_NEAR(glm::length(camera.transform().position() - nf::Vec3(1, 2, 7)), 0, 1e-4f);
}

TEST_F(TouchFieldControllerNewTest, MoveCameraSmoothsTowardsTheNewAnglesAndKeepsTheDistance) {
    engine.frame(kFrame);
    rig.moveCamera(90, 0); // a quarter turn to the right, smoothed
    EXPECT_FLOAT_EQ(rig.yaw, 90);
    EXPECT_GT(rig.currentRotation.y, 0);
    EXPECT_LT(rig.currentRotation.y, 90);
    // This runs from the camera to the target, so its direction must equal the camera's forward:
    // even half-way through the smoothing the camera looks straight at the target.
    const nf::Vec3 offset = target.transform().position() - camera.transform().position();
    EXPECT_NEAR(glm::length(offset), rig.distanceFromTarget, 1e-4f);
    EXPECT_NEAR(glm::length(glm::normalize(offset) - camera.transform().forward()), 0, 1e-4f);
}

TEST_F(TouchFieldControllerNewTest, ItsOwnRollIsCancelledOneFrameLater) {
    engine.frame(kFrame);
    rigObject.transform().setLocalEulerAngles({0, 0, 30});
    engine.frame(kFrame); // notes the roll
    EXPECT_NEAR(rigObject.transform().localEulerAngles().z, 30, 1e-3f);
    engine.frame(kFrame); // turns it back
    // A roll just under 0 reads as nearly 360, so the shorter way round is compared.
    const float roll = rigObject.transform().localEulerAngles().z;
    EXPECT_NEAR(std::min(roll, 360 - roll), 0, 1e-3f);
}

} // namespace
} // namespace player_test
