/*
 * Drives a four-wheeled car over flat ground in a running engine and checks its steering, driving,
 * braking, speed cap and motor sound. SetUp builds the scene and lets the car settle, then a test
 * feeds inputs through drive and reads the result from the rigidbody, the transform or the
 * controller. Move has to be called again before each frame, since a car that gets no Move brakes
 * to a stop. Runs that are compared start from a rebuilt scene and repeat the same ticks.
 */
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/vehicle/car_audio.h"
#include "platform/vehicle/car_controller.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

// Fifty ticks make one second, so drive(50, ...) is a one-second run.
constexpr float kTick = 0.02f;

// A 1200 kg car standing on flat ground, its engine ticked one physics step per frame.
class CarTest : public ::testing::Test {
protected:
    void SetUp() override { buildScene(); }
    // A fresh scene with the car, for runs that are compared with each other.
    void rebuildScene() {
        // buildScene points car, body and controller at new objects, so keep no reference to the
        // old ones across this call. Positions are copied values and may be kept.
        engine.resetScene();
        buildScene();
    }
    void buildScene() {
        GameObject& ground = scene().createObject("Ground");
        // The box is 1 high, which puts its top at y = 0; heights in the tests are measured from
        // there.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().size = {400, 1, 400};

        car = &scene().createObject("Car");
        car->transform().setPosition({0, 0.5f, 0});
        auto& hull = car->addComponent<BoxCollider>();
        hull.size = {1.8f, 0.6f, 4};
        // Half the hull's height above the origin, so the underside is level with the car's origin
        // and position().y is the ground clearance.
        hull.center = {0, 0.3f, 0};
        body = &car->addComponent<Rigidbody>();
        body->mass = 1200;
        controller = &car->addComponent<CarController>();
        // Slots and places go in the same order, front left to rear right. Left is -x and forward
        // is +z.
        Ref<GameObject>* slots[] = {&controller->wheelFrontLeft, &controller->wheelFrontRight,
                                    &controller->wheelRearLeft, &controller->wheelRearRight};
        const Vec3 places[] = {
            {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
        for (int i = 0; i < 4; ++i) {
            GameObject& wheel = scene().createObject("Wheel", &car->transform());
            wheel.transform().setLocalPosition(places[i]);
            *slots[i] = &wheel;
        }
        ticks(50); // settle on the springs
    }

    Scene& scene() { return engine.scene(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kTick);
    }
    // Calls Move once per physics tick for `n` ticks, as the driving script does.
    void drive(int n, float steer, float accel, float footbrake, float handbrake = 0) {
        for (int i = 0; i < n; ++i) {
            // Move comes before the frame so that the physics step in that frame uses these
            // inputs.
            controller->Move(steer, accel, footbrake, handbrake);
            engine.frame(kTick);
        }
    }
    // Signed: negative while the car rolls backwards.
    float forwardSpeed() const { return glm::dot(body->velocity(), car->transform().forward()); }
    Vec3 position() const { return car->transform().position(); }

    Engine engine{platformSetup()};
    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    CarController* controller = nullptr;
};

TEST_F(CarTest, StandsOnItsWheelsWhenParked) {
    EXPECT_GT(position().y, 0.15f) << "the hull does not touch the ground";
    EXPECT_LT(position().y, 0.4f) << "the springs carry the weight";
    ticks(50);
    EXPECT_NEAR(glm::length(body->velocity()), 0, 0.01f);
    // With the ground at y = 0, a wheel resting on it has its centre one radius up.
    EXPECT_NEAR(controller->wheelRearRight->transform().position().y, controller->wheelRadius,
                0.02f)
        << "the wheel is shown on the ground";
}

TEST_F(CarTest, SteeringIsClampedAndScaledByTheMaximumAngle) {
    // The maximum angle is 25 degrees: 0.5 gives 12.5 and -0.2 gives -5, while 5 and -3 are first
    // clamped to 1 and -1. No frame runs, so Move itself must set the angle.
    const struct {
        float steer, angle;
    } cases[] = {{5, 25}, {1, 25}, {0.5f, 12.5f}, {0, 0}, {-0.2f, -5}, {-3, -25}};
    for (const auto& c : cases) {
        controller->Move(c.steer, 0, 0, 0);
        EXPECT_FLOAT_EQ(controller->CurrentSteerAngle(), c.angle) << "steer " << c.steer;
    }
}

TEST_F(CarTest, AccelDrivesForwardAndIsClampedToOne) {
    const Vec3 start = position();
    drive(50, 0, 1, 0);
    EXPECT_GT(position().z - start.z, 2);
    EXPECT_NEAR(position().x, start.x, 0.05f) << "straight ahead";
    EXPECT_GT(controller->carSpeed, 10);

    // The same run with accel 3 ends in the same place.
    const Vec3 afterOne = position();
    rebuildScene();
    drive(50, 0, 3, 0);
    // Exact equality works because both runs make the same number of identical steps from the same
    // start.
    EXPECT_EQ(position(), afterOne);
}

TEST_F(CarTest, NegativeAccelAloneDoesNothing) {
    const Vec3 start = position();
    // Reversing is asked for through the footbrake, so a negative accel by itself must leave the
    // car standing.
    drive(50, 0, -1, 0);
    EXPECT_NEAR(glm::distance(position(), start), 0, 0.01f);
}

TEST_F(CarTest, NegativeFootbrakeReversesFromRestAndBrakesWhileRollingForward) {
    drive(50, 0, -1, -1); // the back button: accel and footbrake both -1
    EXPECT_LT(forwardSpeed(), -1) << "reversing";
    EXPECT_LT(position().z, -0.5f);

    // Three seconds, because the car must first lose its backward speed and then pass 5 m/s
    // forwards.
    drive(150, 0, 1, 0);
    const float rolling = forwardSpeed();
    ASSERT_GT(rolling, 5);
    // The input that reversed the car from rest now brakes it. A fifth of a second is short enough
    // that it still rolls forwards.
    drive(10, 0, 0, -1);
    EXPECT_LT(forwardSpeed(), rolling - 1) << "braking";
    EXPECT_GT(forwardSpeed(), 0) << "not yet reversing";
    drive(300, 0, 0, -1);
    EXPECT_LT(forwardSpeed(), -1) << "reverses once stopped";
}

TEST_F(CarTest, PositiveSteerTurnsLeft) {
    drive(100, 1, 1, 0);
    // Left is -x for a car that starts facing +z.
    EXPECT_LT(position().x, -1);
    EXPECT_GT(position().z, 1);
}

TEST_F(CarTest, HandbrakeIsClampedToOne) {
    drive(100, 0, 1, 0);
    const Vec3 rolling = position();
    drive(30, 0, 0, 0, 1);
    const Vec3 withOne = position();
    // Makes sure the car was still rolling under the handbrake; two runs that stood still would
    // match whatever the clamp did.
    ASSERT_GT(glm::distance(withOne, rolling), 0.5f);

    rebuildScene();
    drive(100, 0, 1, 0);
    drive(30, 0, 0, 0, 7);
    EXPECT_EQ(position(), withOne);
}

TEST_F(CarTest, SpeedIsReadBeforeTheCapInKilometresPerHour) {
    body->setVelocity({0, 0, 39.9f / 3.6f});
    controller->Move(0, 0, 0, 0);
    EXPECT_NEAR(controller->carSpeed, 39.9f, 1e-3f);
    EXPECT_EQ(controller->CurrentSpeed(), controller->carSpeed);

    body->setVelocity({0, 0, 251.5f / 3.6f});
    // No frame runs between setting the velocity and reading it back, so the change from 251.5
    // km/h down to topSpeed is made by Move alone.
    controller->Move(0, 0, 0, 0);
    EXPECT_NEAR(controller->carSpeed, 251.5f, 1e-2f) << "measured before the cap";
    EXPECT_NEAR(glm::length(body->velocity()) * 3.6f, controller->topSpeed, 1e-2f);
}

TEST_F(CarTest, WithoutMoveTheCarStopsOnItsParkingBrake) {
    drive(100, 0, 1, 0);
    ASSERT_GT(forwardSpeed(), 5);
    // Frames without any Move, which is what brings the parking brake on.
    ticks(100);
    EXPECT_NEAR(glm::length(body->velocity()), 0, 0.1f);
}

TEST_F(CarTest, MotorSoundLoopsWhileStartedAndRisesWithSpeed) {
    auto& source = car->addComponent<AudioSource>();
    auto& motor = car->addComponent<CarAudio>();
    ticks(1);
    EXPECT_FALSE(motor.isRunning());
    motor.StartSound();
    EXPECT_TRUE(motor.isRunning());
    EXPECT_TRUE(source.loop);
    drive(1, 0, 0, 0);
    EXPECT_NEAR(source.pitch, motor.lowPitch, 0.01f) << "at rest";
    // Sets top speed directly instead of driving up to it; 3.6 turns km/h into m/s.
    body->setVelocity({0, 0, controller->topSpeed / 3.6f});
    drive(1, 0, 0, 0);
    EXPECT_NEAR(source.pitch, motor.highPitch, 0.05f);
    motor.StopSound();
    EXPECT_FALSE(motor.isRunning());
}

} // namespace
} // namespace nf::testing
