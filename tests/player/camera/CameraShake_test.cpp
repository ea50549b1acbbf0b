/*
 * Drives CameraShake on a bare engine, stepping time by hand through engine.frame. A call to
 * shot() loads shakeDuration from shakeCount, and the frames after it run that time down while
 * they jolt the object's local rotation.
 */
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "player/camera/CameraShake.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraShakeTest, OneShotJoltsTheObjectForShakeCountSecondsOfFrames) {
    // A fixed seed gives the same jolts on each run, so the count of changed frames below can't
    // vary.
    nf::random().seed(3);
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& camera = engine.scene().createObject("Camera");
    auto& shake = camera.addComponent<CameraShake>();
    shake.shakeCount = 0.2f;
    constexpr float kFrame = 1.0f / 60;
    engine.frame(kFrame);
    EXPECT_EQ(camera.transform().localRotation(), nf::kIdentityRotation)
        << "no shake before a shot";

    shake.shot();
    int jolted = 0;
    for (int i = 0; i < 60; ++i) {
        const nf::Quat before = camera.transform().localRotation();
        engine.frame(kFrame);
        if (camera.transform().localRotation() != before)
            ++jolted;
    }
    // 0.2 s of 1/60 s frames: 12, or 13 when the float countdown lands just above 0.
    EXPECT_GE(jolted, 12);
    EXPECT_LE(jolted, 13);
    EXPECT_LE(shake.shakeDuration, 0);
}

TEST(CameraShakeTest, AShotDuringAShakeRestartsTheFullTime) {
    nf::Engine engine{nf::platformSetup()};
    auto& shake = engine.scene().createObject("Camera").addComponent<CameraShake>();
    shake.shakeCount = 0.2f;
    shake.shot();
    // Half of the 0.2 s has gone by here, so the second shot has to set the time back to 0.2 and
    // not add to the rest, which would give 0.3.
    engine.frame(0.1f);
    shake.shot();
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.2f);
}

} // namespace
