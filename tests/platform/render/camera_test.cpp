/*
 * Checks how a camera turns world points into viewport and screen points, and which spheres a
 * frustum keeps. Each CameraTest starts its own engine, places one camera through the helper and
 * compares projected points with values worked out by hand. The Frustum test needs no engine, as
 * it takes its planes straight from a matrix. The numbers assume a left-handed space with the
 * camera looking along +z.
 */
#include "platform/app/platform_setup.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/scene/engine.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <gtest/gtest.h>

namespace nf {
namespace {

class CameraTest : public ::testing::Test {
protected:
    Camera& camera(Vec3 position, Vec3 euler) {
        GameObject& o = engine.scene().createObject("Eye");
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        return o.addComponent<Camera>();
    }
    Engine engine{platformSetup()};
};

TEST_F(CameraTest, APointStraightAheadLandsInTheMiddleOfTheScreen) {
    // Position, pitch and yaw are all nonzero, so applying them in the wrong order would move the
    // point off (400, 300). The z of a screen point is the distance ahead, here 10.
    Camera& c = camera(Vec3(1, 2, 3), Vec3(10, 30, 0));
    const Vec3 ahead = c.transform().position() + c.transform().forward() * 10.0f;
    const Vec3 screen = c.worldToScreenPoint(ahead, 800, 600);
    EXPECT_NEAR(screen.x, 400, 1e-2f);
    EXPECT_NEAR(screen.y, 300, 1e-2f);
    EXPECT_NEAR(screen.z, 10, 1e-4f);
}

TEST_F(CameraTest, APositivePitchLooksDown) {
    Camera& c = camera(Vec3(0, 10, 0), Vec3(30, 0, 0));
    EXPECT_LT(c.transform().forward().y, 0);
    // 30 degrees below the horizon is the middle of the view; the horizon is above it.
    const Vec3 below = Vec3(0, 10 - std::tan(glm::radians(30.0f)) * 20, 20);
    EXPECT_NEAR(c.worldToViewportPoint(below, 1.5f).y, 0.5f, 1e-4f);
    EXPECT_GT(c.worldToViewportPoint(Vec3(0, 10, 20), 1.5f).y, 0.5f);
}

TEST_F(CameraTest, RightIsRightUpIsUpAndBehindIsNegative) {
    Camera& c = camera(Vec3(0), Vec3(0));
    EXPECT_GT(c.worldToViewportPoint(Vec3(1, 0, 10), 1).x, 0.5f);
    EXPECT_GT(c.worldToViewportPoint(Vec3(0, 1, 10), 1).y, 0.5f);
    EXPECT_LT(c.worldToViewportPoint(Vec3(0, 0, -10), 1).z, 0);
    // The top edge of a 60 degree view is 30 degrees above its axis.
    EXPECT_NEAR(c.worldToViewportPoint(Vec3(0, std::tan(glm::radians(30.0f)) * 10, 10), 1).y, 1,
                1e-4f);
}

TEST_F(CameraTest, AnOrthographicViewShowsItsSizeWhateverTheDistance) {
    Camera& c = camera(Vec3(0, 48, 0), Vec3(90, 0, 0));
    c.orthographic = true;
    c.orthographicSize = 20;
    // Looking straight down, the view's up is world forward (+z).
    EXPECT_NEAR(c.worldToViewportPoint(Vec3(0, 0, 20), 1).y, 1, 1e-4f);
    EXPECT_NEAR(c.worldToViewportPoint(Vec3(0, 30, 20), 1).y, 1, 1e-4f);
    // The size is half the view's height: 20 at an aspect of 1 spans 40 across, so x = 10 lands at
    // 0.5 + 10 / 40 = 0.75.
    EXPECT_NEAR(c.worldToViewportPoint(Vec3(10, 0, 0), 1).x, 0.75f, 1e-4f);
}

TEST_F(CameraTest, AViewportRectDrawsIntoItsPartOfTheScreen) {
    Camera& c = camera(Vec3(0), Vec3(0));
    // The right half of the screen runs from pixel 400 to 800, so its middle is at x = 600.
    c.viewportRect = Vec4(0.5f, 0, 0.5f, 1);
    EXPECT_FLOAT_EQ(c.aspect(800, 600), 400.0f / 600.0f);
    const Vec3 screen = c.worldToScreenPoint(Vec3(0, 0, 5), 800, 600);
    EXPECT_NEAR(screen.x, 600, 1e-2f);
    EXPECT_NEAR(screen.y, 300, 1e-2f);
}

TEST(Frustum, KeepsSpheresThatReachIntoTheViewAndDropsTheRest) {
    const Mat4 view = glm::mat4(1); // at the origin, looking along +z
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.5f, 100.0f);
    const Frustum f = Frustum::fromMatrix(projection * view);
    EXPECT_TRUE(f.intersectsSphere(Vec3(0, 0, 10), 1));
    EXPECT_FALSE(f.intersectsSphere(Vec3(0, 0, -10), 1)) << "behind";
    EXPECT_FALSE(f.intersectsSphere(Vec3(0, 0, 120), 1)) << "beyond the far plane";
    EXPECT_TRUE(f.intersectsSphere(Vec3(0, 0, 100.5f), 1)) << "across the far plane";
    // At z = 10 the view reaches 10 * tan(30) = 5.8 to each side. The right plane passes (20 -
    // 5.8) * cos(30) = 12.3 from this centre: a radius of 1 misses it, 15 crosses it.
    EXPECT_FALSE(f.intersectsSphere(Vec3(20, 0, 10), 1)) << "off to the right";
    EXPECT_TRUE(f.intersectsSphere(Vec3(20, 0, 10), 15)) << "big enough to reach in";
}

} // namespace
} // namespace nf
