#include "car_scene.h"
#include "platform/core/log.h"
#include "platform/physics/collision.h"

namespace {

using car_scene_test::Car;
using car_scene_test::CarSceneTest;
using car_scene_test::DummyEnemy;

TEST_F(CarSceneTest, ACarWakesParked) {
    // Shown on purpose, so that finding it hidden below can only come from the car waking inside
    // addCar().
    carCanvas.setActive(true);
    const Car car = addCar("Car", {10, 0, 0});
    EXPECT_FALSE(car.control->inCar);
    EXPECT_FALSE(carCanvas.activeSelf());
    EXPECT_FALSE(car.camera->activeSelf());
    EXPECT_FALSE(car.driving->gameObject().activeSelf());
    EXPECT_EQ(car.control->playerController.get(), &playerController);
    EXPECT_EQ(car.control->distance, 5);
}

TEST_F(CarSceneTest, GettingInSwapsTheControlsAndCamerasAndHidesTheBodyBelowTheMap) {
    const Car car = addCar("Car", {2, 0, 0});
    frames(10); // the player controller starts; the body settles on the ground
    // Read after the body has settled, because getting in changes only the height: x and z are
    // compared exactly further down.
    const nf::Vec3 onFoot = player.transform().position();
    nf::LogCapture log;
    car.control->enterCarButton();

    EXPECT_TRUE(car.control->inCar);
    EXPECT_TRUE(log.has("enter car 00"));
    EXPECT_FALSE(moveStick.activeSelf());
    EXPECT_FALSE(fireButton.activeSelf());
    EXPECT_TRUE(carCanvas.activeSelf());
    EXPECT_FALSE(mainCamera.enabled());
    EXPECT_TRUE(car.camera->activeSelf());
    EXPECT_EQ(minimap.car.get(), car.root);
    EXPECT_TRUE(car.motor->isRunning());
    EXPECT_TRUE(car.driving->gameObject().activeSelf());
    EXPECT_FALSE(playerBody().useGravity);
    EXPECT_EQ(player.transform().position(), nf::Vec3(onFoot.x, -200, onFoot.z));

    // 50 frames are one second. With gravity still acting the body would drop by metres, far
    // outside the 1 mm allowed.
    frames(50);
    EXPECT_NEAR(player.transform().position().y, -200, 1e-3f) << "the hidden body floats";
}

TEST_F(CarSceneTest, GettingOutPutsTheBodyThreeAboveTheCarAndEverythingBack) {
    const Car car = addCar("Car", {2, 0, 0});
    frames(10);
    car.control->enterCarButton();
    frames(10);
    // Taken before the press and with no frame in between, so the car cannot move and the exact
    // comparisons below hold.
    const nf::Vec3 exitPoint = car.root->transform().position() + nf::Vec3(0, 3, 0);
    car.control->enterCarButton();

    EXPECT_FALSE(car.control->inCar);
    EXPECT_EQ(player.transform().position(), exitPoint);
    EXPECT_EQ(playerController.saveTransform, exitPoint);
    EXPECT_TRUE(moveStick.activeSelf());
    EXPECT_TRUE(fireButton.activeSelf());
    EXPECT_FALSE(carCanvas.activeSelf());
    EXPECT_TRUE(mainCamera.enabled());
    EXPECT_FALSE(car.camera->activeSelf());
    EXPECT_FALSE(car.motor->isRunning());
    EXPECT_FALSE(car.driving->gameObject().activeSelf());
    EXPECT_TRUE(playerBody().useGravity);

    // The hull's top is 0.6 m above the car's root and the body is a sphere of radius 0.5 m, so
    // even if it lands on the roof it ends about 1.9 m below the exit point, more than the 1 m
    // asked for.
    frames(60);
    EXPECT_LT(player.transform().position().y, exitPoint.y - 1) << "gravity brings it down";
}

// The body waits 200 m below while driving: the player hears through the car's camera, near the
// motor, and through the body's own camera again once out.
TEST_F(CarSceneTest, WhileDrivingThePlayerHearsThroughTheCarsCamera) {
    const Car car = addCar("Car", {2, 0, 0});
    car.camera->transform().setLocalPosition({0, 3, -8});
    frames(10);
    car.control->enterCarButton();
    frames(1);
    EXPECT_EQ(nf::currentListener(engine).position, car.camera->transform().position());
    car.control->enterCarButton();
    frames(1);
    EXPECT_EQ(nf::currentListener(engine).position, mainCamera.transform().position());
}

TEST_F(CarSceneTest, TheEntryRangeIsStrict) {
    const Car car = addCar("Car", {0, 0, 5});
    car.control->enterCarButton();
    EXPECT_FALSE(car.control->inCar) << "exactly 5 m away";
    // No frame has run, so the distances are exact: moving 0.01 m towards the car turns 5 into
    // 4.99, just below the limit of 5 that is itself refused.
    player.transform().setPosition({0, 0, 0.01f});
    car.control->enterCarButton();
    EXPECT_TRUE(car.control->inCar) << "4.99 m away";
}

// A contact of a car with an enemy or a wall, while a car is driven at 40 km/h or none is.
struct HitCase {
    // Names the other object, is the text expected in the log and becomes the test's name, so it
    // must be unique and made of letters, digits or underscores.
    const char* what;
    bool enemy;
    // Tells whether the second car is entered; the car that makes the contact is empty in every
    // case.
    bool carDriven;
    bool pushed;
};

class CarHitTest : public CarSceneTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CarHitTest, OnlyAnEnemyHitWhileACarIsDrivenIsPushedWithThatCarsSpeed) {
    const HitCase& c = GetParam();
    const Car hitting = addCar("Car Hitting", {0, 0, 50});
    // 3 m from the player, inside the entry range of 5 m, while the hitting car at 50 m is out of
    // reach.
    const Car driven = addCar("Car Driven", {0, 0, 3});
    if (c.carDriven)
        driven.control->enterCarButton();
    // The two speeds differ to show whose is used: damage of 40 comes from the driven car, 7 would
    // come from the hitting one. No frame runs afterwards that could measure them anew.
    driven.controller->carSpeed = 40; // [Units: km/h]
    hitting.controller->carSpeed = 7;
    nf::GameObject& other = object(c.what);
    DummyEnemy* enemy = c.enemy ? &other.addComponent<DummyEnemy>() : nullptr;
    nf::Collision contact;
    contact.gameObject = &other;

    nf::LogCapture log;
    hitting.control->onCollisionEnter(contact);
    EXPECT_TRUE(log.has(c.what)) << "the other object's name is written";
    EXPECT_EQ(hitting.crash->isPlaying(), c.pushed);
    if (enemy) {
        // Soldier, with a driven car, expects the single entry 40; Wolf, with none, expects an
        // empty list.
        EXPECT_EQ(enemy->taken, c.pushed ? std::vector<float>{40} : std::vector<float>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Contacts, CarHitTest,
                         ::testing::Values(HitCase{"Soldier", true, true, true},
                                           HitCase{"Wall", false, true, false},
                                           // The empty car: no one drives, no push.
                                           HitCase{"Wolf", true, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CarSceneTest, DrivingIntoAnEnemyKnocksItUpAndHurtsItByTheSpeed) {
    const Car car = addCar("Car", {0, 0.5f, 0});
    frames(50); // settle on the springs
    DummyEnemy& enemy = enemyAhead(14, 70, false);
    car.control->enterCarButton();
    car.driving->v = 1;

    for (int tick = 0; tick < 200 && enemy.taken.empty(); ++tick)
        frames(1);
    ASSERT_EQ(enemy.taken.size(), 1u) << "one contact, one push";
    EXPECT_GT(enemy.taken[0], 10) << "km/h at the contact";
    EXPECT_TRUE(car.crash->isPlaying());
    frames(1);
    EXPECT_GT(enemy.getComponent<nf::Rigidbody>()->velocity().y, 0.5f) << "knocked up";
}

// An enemy stands on its navigation agent with a kinematic body, which nothing moves until the
// car's push lets it go: the car that knocks it down drives on at most of its speed, and the
// enemy is thrown ahead of it.
TEST_F(CarSceneTest, ACarKeepsMostOfItsSpeedThroughAnEnemyItKnocksDown) {
    const Car car = addCar("Car", {0, 0.5f, 0});
    frames(50); // settle on the springs
    DummyEnemy& enemy = enemyAhead(25, 80, true);
    const nf::Rigidbody& body = *enemy.getComponent<nf::Rigidbody>();
    car.control->enterCarButton();
    car.driving->v = 1;

    float before = 0; // [Units: km/h] in the last tick before the hit
    for (int tick = 0; tick < 300 && enemy.taken.empty(); ++tick) {
        before = car.controller->carSpeed;
        frames(1);
    }
    ASSERT_FALSE(enemy.taken.empty()) << "the car never reached the enemy";
    ASSERT_GT(before, 40);
    EXPECT_FALSE(body.isKinematic) << "knocked down";
    frames(10);
    EXPECT_GT(car.controller->carSpeed, before * 0.8f) << "from " << before << " km/h";
    EXPECT_GT(body.velocity().z, 5) << "thrown ahead";
}

} // namespace
