/*
 * Drives a car through its on-screen buttons, from a pressed button to the movement of the rigid
 * body. A button's pointer events set h or v on the car's update object, whose ticks pass them to
 * the car controller and refresh the speedometer. The tests then read steer angle, speed and
 * position. The car must be entered first, since its update object is inactive until then.
 */
#include "car_scene.h"
#include "platform/ui/pointer_event.h"
#include "vehicles/CarLeftScript.h"
#include "vehicles/CarRightScript.h"
#include "vehicles/carDownScript.h"
#include "vehicles/carUpScript.h"

namespace {

using car_scene_test::Car;
using car_scene_test::CarSceneTest;

// Starts each test seated in a settled car, so a further enterCarButton() call gets out.
class DrivingTest : public CarSceneTest {
protected:
    void SetUp() override {
        car = addCar("Car", {0, 0.5f, 0});
        frames(50); // settle on the springs
        car.control->enterCarButton();
    }
    // Holds the buttons for `ticks` physics ticks, then lets go of them.
    void hold(std::vector<nf::Component*> buttons, int ticks) {
        // All buttons go down before the first tick and come up after the last, so they act
        // together for the whole time.
        for (nf::Component* b : buttons)
            b->onPointerDown(nf::PointerEvent{});
        frames(ticks);
        for (nf::Component* b : buttons)
            b->onPointerUp(nf::PointerEvent{});
    }
    // Signed speed along the car's nose: negative in reverse, and sideways sliding does not count.
    float forwardSpeed() const {
        return glm::dot(car.root->getComponent<nf::Rigidbody>()->velocity(),
                        car.root->transform().forward());
    }

    // Empty until SetUp() fills it.
    Car car{};
    CarLeftScript& left = object("SteerLeft").addComponent<CarLeftScript>();
    CarRightScript& right = object("SteerRight").addComponent<CarRightScript>();
    carUpScript& gas = object("Gas").addComponent<carUpScript>();
    carDownScript& brake = object("Brake").addComponent<carDownScript>();
};

TEST_F(DrivingTest, EachButtonSetsItsInputWhileHeld) {
    struct Case {
        nf::Component* button;
        float h, v;
    };
    // Steering input is positive to the left, and the steer angle follows the same sign.
    for (Case c : {Case{&left, 1, 0}, Case{&right, -1, 0}, Case{&gas, 0, 1}, Case{&brake, 0, -1}}) {
        c.button->onPointerDown(nf::PointerEvent{});
        EXPECT_EQ(car.driving->h, c.h) << c.button->gameObject().name;
        EXPECT_EQ(car.driving->v, c.v) << c.button->gameObject().name;
        c.button->onPointerUp(nf::PointerEvent{});
        EXPECT_EQ(car.driving->h, 0);
        EXPECT_EQ(car.driving->v, 0);
    }
}

TEST_F(DrivingTest, TheSpeedometerShowsTheWholeKilometresPerHourThatMoveMeasured) {
    // Dividing by 3.6 turns km/h into m/s. 39.9 is chosen because cutting off the fraction shows
    // 39, while rounding would show 40.
    car.root->getComponent<nf::Rigidbody>()->setVelocity(car.root->transform().forward() *
                                                         (39.9f / 3.6f));
    frames(1);
    EXPECT_NEAR(car.controller->carSpeed, 39.9f, 0.05f);
    EXPECT_EQ(speedometer.text, "39 km/h");
}

TEST_F(DrivingTest, ForwardAndLeftSteerFullyLeftAndDriveEveryTick) {
    gas.onPointerDown(nf::PointerEvent{});
    left.onPointerDown(nf::PointerEvent{});
    for (int tick = 0; tick < 30; ++tick) {
        frames(1);
        // Checked from the first tick on: the wheels go to the full angle at once, without a ramp.
        ASSERT_EQ(car.controller->CurrentSteerAngle(), car.controller->maximumSteerAngle)
            << "tick " << tick;
    }
    EXPECT_GT(forwardSpeed(), 2) << "accel 1 drives; the footbrake's 1 is clamped away";
    EXPECT_EQ(speedometer.text,
              std::to_string(static_cast<int>(car.controller->carSpeed)) + " km/h");
    // The minimap was put over the car before this tick's step moved it on.
    const nf::Vec3 offset = minimap.transform().position() - car.root->transform().position();
    // The allowed sideways lag is one and a half ticks of travel: at 2 m/s that is 2 * 0.02 * 1.5
    // = 0.06 m.
    EXPECT_NEAR(offset.y, MiniMapCamera::kHeightAbove, 0.05f);
    EXPECT_LT(glm::length(nf::Vec2(offset.x, offset.z)),
              forwardSpeed() * car_scene_test::kTick * 1.5f);
}

TEST_F(DrivingTest, BackBrakesAndThenReverses) {
    hold({&gas}, 60);
    const float cruising = forwardSpeed();
    hold({&brake}, 10);
    EXPECT_LT(forwardSpeed(), cruising) << "brakes while rolling forward";
    // The same button held for 4 s more: once the car has stopped, the input that braked it drives
    // it backwards.
    hold({&brake}, 200);
    EXPECT_LT(forwardSpeed(), -1) << "then reverses";
    hold({&right}, 1);
    EXPECT_EQ(car.controller->CurrentSteerAngle(), -car.controller->maximumSteerAngle);
}

TEST_F(DrivingTest, AfterGettingOutTheButtonsDriveNothing) {
    car.control->enterCarButton();
    // One second to come to rest, so that later movement could only come from the buttons.
    frames(50);
    const nf::Vec3 parked = car.root->transform().position();
    hold({&gas, &left}, 60);
    EXPECT_LT(glm::distance(car.root->transform().position(), parked), 0.05f);
    EXPECT_EQ(car.driving->v, 0) << "the parked car's inputs are not touched";
}

} // namespace
