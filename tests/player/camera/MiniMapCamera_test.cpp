/*
 * Checks the two parts of the mini map by placing objects and reading back the map's transform.
 * MiniMapCamera takes x and z from the player or the car when its update method is called and
 * stays 48 above it, while MouseMiniMapRotation works by itself in each engine frame.
 */
#include "platform/app/platform_setup.h"
#include "platform/core/math.h"
#include "platform/scene/engine.h"
#include "player/camera/MiniMapCamera.h"
#include "player/camera/MouseMiniMapRotation.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Difference of two angles in degrees, folded into [0, 180].
float angleApart(float a, float b) {
    // An angle of 0 may read back as 359.995; the plain difference would be 359.995, and the fold
    // makes it 0.005, within the tests' 0.01 limit.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

TEST(MiniMapCameraTest, FollowsThePlayerOrTheDrivenCarFromAbove) {
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& player = engine.scene().createObject("thePlayer");
    nf::GameObject& car = engine.scene().createObject("Car 1");
    auto& map = engine.scene().createObject("MiniMapCamera").addComponent<MiniMapCamera>();
    map.player = &player;
    player.transform().setPosition({3, 2, -7});
    car.transform().setPosition({10, 1, 20});

    // The height is the player's own plus 48: 2 + 48 = 50 here, 1 + 48 = 49 for the car below.
    map.updateMapPlayer();
    EXPECT_EQ(map.transform().position(), nf::Vec3(3, 50, -7));

    map.setCar(&car);
    map.updateMapCar();
    EXPECT_EQ(map.transform().position(), nf::Vec3(10, 49, 20));
    // After leaving the car it stays there until the player moves.
    player.transform().setPosition({0, 0, 0});
    // A frame alone leaves the map where the car was, though the player has moved; only the
    // explicit update call brings it back.
    engine.frame(0.02f);
    EXPECT_EQ(map.transform().position(), nf::Vec3(10, 49, 20));
    map.updateMapPlayer();
    EXPECT_EQ(map.transform().position(), nf::Vec3(0, 48, 0));
}

TEST(MouseMiniMapRotationTest, TheMapRollsWithTheRigYaw) {
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& rig = engine.scene().createObject("CameraRig");
    nf::GameObject& map = engine.scene().createObject("MapArrow");
    map.transform().setEulerAngles({20, 30, 0});
    map.addComponent<MouseMiniMapRotation>().cameraRotation = &rig;

    struct Case {
        float rigYaw;
        float roll;
    };
    // The expected roll is 90 minus the rig's yaw, so 45 gives 45.
    for (Case c : {Case{90, 0}, Case{0, 90}, Case{45, 45}}) {
        rig.transform().setLocalEulerAngles({0, c.rigYaw, 0});
        engine.frame(0.02f);
        const nf::Vec3 angles = map.transform().eulerAngles();
        EXPECT_LT(angleApart(angles.z, c.roll), 0.01f) << "rig yaw " << c.rigYaw;
        EXPECT_LT(angleApart(angles.x, 20), 0.01f) << "pitch and yaw stay";
        EXPECT_LT(angleApart(angles.y, 30), 0.01f) << "pitch and yaw stay";
    }
}

} // namespace
