/*
 * Pins down the rotation conventions and the ranges and repeatability of random draws. Expected
 * rotations are worked out by hand or built a second way, and are often compared by the angle
 * between them rather than by their numbers. The random tests use fixed seeds, so a run draws the
 * same values each time.
 */
#include "platform/core/math.h"
#include "platform/core/random.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, ConventionsLeftHandedPositivePitchLooksDownPositiveYawTurnsRight) {
    // Pitch 30 turns forward to y = -sin 30 = -0.5 and z = cos 30 = 0.866.
    expectNear(eulerToQuat({30, 0, 0}) * kForward, {0, -0.5f, 0.8660254f});
    expectNear(eulerToQuat({0, 90, 0}) * kForward, {1, 0, 0});
    expectNear(eulerToQuat({0, 0, 90}) * kRight, {0, 1, 0});
}

TEST(MathTest, EulerAnglesApplyRollThenPitchThenYaw) {
    const Vec3 e{20, 40, 60};
    // In a quaternion product the rightmost factor acts first: roll 60, then pitch 20, then yaw
    // 40. Another order gives another rotation.
    const Quat expected = angleAxis(40, kUp) * angleAxis(20, kRight) * angleAxis(60, kForward);
    EXPECT_LT(angleBetween(eulerToQuat(e), expected), 1e-3f);
}

TEST(MathTest, EulerRoundTripsInZeroTo360) {
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{350, 100, 5}, Vec3{0, 359, 0}, Vec3{45, 0, 270}}) {
        const Vec3 back = quatToEuler(eulerToQuat(e));
        // Several angle triples can describe one rotation, so the rotations are compared and the
        // angles are only held to the range [0, 360).
        EXPECT_LT(angleBetween(eulerToQuat(back), eulerToQuat(e)), 1e-2f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
    }
    expectNear(quatToEuler(eulerToQuat({-30, -90, 0})), {330, 270, 0}, 1e-3f);
}

TEST(MathTest, LookRotationAndRotateTowards) {
    expectNear(lookRotation({1, 0, 0}) * kForward, {1, 0, 0});
    expectNear(lookRotation({0, -1, 1}) * kUp, glm::normalize(Vec3{0, 1, 1}));
    // The two rotations are 90 degrees apart: a step of 30 goes part of the way, while a step of
    // 200 stops at the target instead of passing it.
    const Quat turned = rotateTowards(kIdentityRotation, lookRotation({1, 0, 0}), 30);
    EXPECT_NEAR(angleBetween(kIdentityRotation, turned), 30, 1e-2);
    EXPECT_LT(angleBetween(rotateTowards(kIdentityRotation, lookRotation({1, 0, 0}), 200),
                           lookRotation({1, 0, 0})),
              1e-2f);
}

TEST(MathTest, SmoothDampApproachesWithoutOvershoot) {
    // Both variables live outside the loop because each step goes on from the last. The check
    // inside the loop catches an overshoot that has settled again by the end.
    float velocity = 0;
    float x = 0;
    for (int i = 0; i < 200; ++i) {
        x = smoothDamp(x, 10, velocity, 0.1f, 0.01f);
        ASSERT_LE(x, 10);
    }
    EXPECT_NEAR(x, 10, 1e-3);
}

TEST(RandomTest, WholeRangesExcludeTheUpperBoundAndReverseRangesFlip) {
    Random r(7);
    bool sawLow = false;
    bool sawHigh = false;
    // With 150 possible values, 5000 draws are ample to meet both ends of the range.
    for (int i = 0; i < 5000; ++i) {
        const int v = r.range(50, 200);
        ASSERT_GE(v, 50);
        ASSERT_LT(v, 200);
        sawLow |= v == 50;
        sawHigh |= v == 199;
        const int flipped = r.range(5, 2); // (2, 5]
        ASSERT_GT(flipped, 2);
        ASSERT_LE(flipped, 5);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.range(4, 4), 4);
}

TEST(RandomTest, SameSeedSameDrawsAndUnitShapes) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
        const float f = a.range(-2.0f, 3.0f);
        ASSERT_EQ(f, b.range(-2.0f, 3.0f));
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        ASSERT_LE(glm::length(a.insideUnitSphere()), 1.0f + 1e-6f);
        // The result is dropped, but the draw is needed: it keeps b in step with a, or the next
        // comparison would fail.
        b.insideUnitSphere();
        ASSERT_NEAR(glm::length(a.rotationUniform()), 1, 1e-5);
        b.rotationUniform();
    }
}

} // namespace
} // namespace nf
