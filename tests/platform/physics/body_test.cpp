/*
 * Drives rigid bodies, colliders and triggers through the physics step and checks the velocities,
 * positions and events that come out. A test builds objects in the fixture's scene, sets them up,
 * advances time with ticks or frames, then reads the results; changes made between ticks are
 * observed after the next one. Contacts are read from ContactRecorder components, which gather
 * collisions and trigger entries in lists. Tests that run several cases reset the scene before
 * each, so that objects from one case do not stand in the way of the next.
 */
#include "physics_fixture.h"
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace nf::testing {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ForceModesChangeVelocityOverOneStep) {
    struct Case {
        ForceMode mode;
        Vec3 expected; // velocity after one tick, for (10, 0, 0) on 2 kg
    };
    // With a tick of 0.02 s and a mass of 2 kg, the push of 10 gives 10 * 0.02 / 2 = 0.1 m/s as a
    // force, 0.2 as an acceleration, 10 / 2 = 5 as an impulse and 10 as a velocity change. The
    // first two depend on the tick, and the force and impulse on the mass.
    const Case cases[] = {
        {ForceMode::Force, {10 * kTick / 2, 0, 0}},
        {ForceMode::Acceleration, {10 * kTick, 0, 0}},
        {ForceMode::Impulse, {5, 0, 0}},
        {ForceMode::VelocityChange, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        engine.resetScene();
        GameObject& o = object("Crate", {0, 0, 0});
        o.addComponent<BoxCollider>();
        Rigidbody& rb = body(o, 2);
        rb.addForce({10, 0, 0}, c.mode);
        ticks(1);
        EXPECT_NEAR(glm::distance(rb.velocity(), c.expected), 0, 1e-5f);
        // No force is added before this tick. One that stayed on would double the result, from 0.1
        // to 0.2 in the first case.
        ticks(1);
        EXPECT_NEAR(glm::distance(rb.velocity(), c.expected), 0, 1e-5f)
            << "a force acts for one step only";
    }
}

TEST_F(BodyTest, TorqueTurnsTheBodyAndFrozenAxesStayStill) {
    GameObject& o = object("Wheel", {0, 0, 0});
    o.addComponent<SphereCollider>();
    Rigidbody& rb = body(o);
    // Drag would take a share of the spin during the tick and spoil the exact values below.
    rb.angularDrag = 0;
    rb.addTorque({0, 3, 0}, ForceMode::VelocityChange);
    // Both torques are added before the same tick and act on different axes: 3 about y at once,
    // and 2 * 0.02 = 0.04 about x.
    rb.addTorque({2, 0, 0}, ForceMode::Acceleration);
    ticks(1);
    EXPECT_NEAR(glm::distance(rb.angularVelocity(), Vec3(2 * kTick, 3, 0)), 0, 1e-4f);
    rb.freezeRotationY = true;
    // Stops the spin from the first half, so that any turning left at the end comes from the new
    // torque. The tick that follows lets the frozen axis take effect before that torque is added.
    rb.setAngularVelocity({0, 0, 0});
    ticks(1);
    rb.addTorque({0, 5, 0}, ForceMode::Impulse);
    ticks(1);
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 0, 1e-6f);
}

TEST_F(BodyTest, GravitySwitchDecidesWhetherTheBodyFalls) {
    GameObject& o = object("Player", {0, 10, 0});
    o.addComponent<SphereCollider>();
    Rigidbody& rb = body(o, 70, true);
    rb.useGravity = false;
    ticks(5);
    // Exact equality is fair here: with no gravity and no force nothing is added to the position,
    // so there is no rounding.
    EXPECT_EQ(o.transform().position(), Vec3(0, 10, 0));
    EXPECT_EQ(rb.velocity(), Vec3(0));
    rb.useGravity = true;
    ticks(1);
    // One tick of gravity gives -9.81 * 0.02 = -0.1962 m/s.
    EXPECT_NEAR(rb.velocity().y, -9.81f * kTick, 1e-5f);
    EXPECT_LT(o.transform().position().y, 10);
}

TEST_F(BodyTest, DragSlowsTheBodyByItsFractionPerSecond) {
    GameObject& o = object("Puck", {0, 0, 0});
    o.addComponent<SphereCollider>();
    Rigidbody& rb = body(o);
    rb.drag = 5;
    rb.setVelocity({1, 0, 0});
    ticks(1);
    // The loss is linear within a tick: 1 - 5 * 0.02 = 0.9. Exponential decay would give about
    // 0.905, well outside the tolerance.
    EXPECT_NEAR(rb.velocity().x, 1 - 5 * kTick, 1e-5f);
}

TEST_F(BodyTest, KinematicBodyMovesOnlyByCodeAndPushesOthers) {
    GameObject& door = object("Door", {0, 0, 0});
    door.addComponent<BoxCollider>().size = {2, 2, 0.5f};
    Rigidbody& doorBody = body(door, 1, true);
    // The body was made with gravity on, so the door staying put in the next ticks is owed to this
    // flag.
    doorBody.isKinematic = true;
    GameObject& crate = object("Crate", {0, 0, 1});
    crate.addComponent<BoxCollider>();
    body(crate);
    ticks(2);
    EXPECT_EQ(door.transform().position(), Vec3(0)) << "gravity does not move it";
    for (int i = 0; i < 10; ++i) {
        // Moved 0.1 m before each of ten ticks, not 1 m at once, so the door meets the crate on
        // the way and can push it.
        door.transform().translate({0, 0, 0.1f}, Space::World);
        ticks(1);
    }
    EXPECT_NEAR(door.transform().position().z, 1, 1e-5f);
    // The door is 0.5 deep, so its front ends at 1.25, and a crate of 1 m resting against it has
    // its centre near 1.75. The limit of 1.6 allows for some overlap.
    EXPECT_GT(crate.transform().position().z, 1.6f) << "pushed ahead of the door";
}

TEST_F(BodyTest, CollisionBeginsOnceAndBothSidesHearIt) {
    // A floor 1 m thick centred at -0.5 has its top at y = 0, so a ball of radius 0.5 rests at
    // 0.5.
    GameObject& floor = object("Floor", {0, -0.5f, 0});
    floor.addComponent<BoxCollider>().size = {10, 1, 10};
    auto& floorEars = floor.addComponent<ContactRecorder>();
    GameObject& ball = object("Ball", {0, 1, 0});
    auto& ballShape = ball.addComponent<SphereCollider>();
    Rigidbody& ballBody = body(ball, 1, true);
    auto& ballEars = ball.addComponent<ContactRecorder>();
    // Two seconds of time. The ball falls 0.5 m in about 0.32 s and lies on the floor for the
    // rest, which shows that a lasting contact is not reported again.
    ticks(100);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "resting on the floor";

    ASSERT_EQ(ballEars.collisions.size(), 1u);
    const Collision& seenByBall = ballEars.collisions[0];
    EXPECT_EQ(seenByBall.gameObject, &floor);
    EXPECT_EQ(seenByBall.collider, floor.getComponent<Collider>());
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    // The normal points towards the object that hears of the collision: up for the ball here, and
    // down for the floor below.
    EXPECT_NEAR(glm::distance(seenByBall.normal, Vec3(0, 1, 0)), 0, 1e-3f);
    EXPECT_NEAR(seenByBall.point.y, 0, 0.05f);
    // A fall of 0.5 m ends at about 3.1 m/s. The bound of -2 shows that the speed is the one
    // before the impact, not the one after it.
    EXPECT_LT(seenByBall.relativeVelocity.y, -2) << "falling onto the floor";

    ASSERT_EQ(floorEars.collisions.size(), 1u);
    const Collision& seenByFloor = floorEars.collisions[0];
    EXPECT_EQ(seenByFloor.collider, &ballShape);
    EXPECT_EQ(seenByFloor.rigidbody, &ballBody);
    EXPECT_NEAR(glm::distance(seenByFloor.normal, Vec3(0, -1, 0)), 0, 1e-3f);
    EXPECT_EQ(seenByFloor.relativeVelocity, -seenByBall.relativeVelocity);

    // Lifts the ball off so that the contact ends and a second one can begin. The references taken
    // above point into lists that may now grow and move, so they must not be used after this.
    ball.transform().setPosition({0, 3, 0});
    ticks(100);
    EXPECT_EQ(ballEars.collisions.size(), 2u) << "a new contact after leaving";
}

TEST_F(BodyTest, ContactsOfChildCollidersReachTheBodysObject) {
    object("Wall", {0, 0, 5}).addComponent<BoxCollider>().size = {10, 10, 1};
    GameObject& car = object("Car", {0, 0, 0});
    Rigidbody& rb = body(car);
    auto& carEars = car.addComponent<ContactRecorder>();
    // The collider sits on the child and the body on the parent; the wall's contact must reach the
    // recorders of both.
    GameObject& bumper = object("Bumper", {0, 0, 1}, &car.transform());
    bumper.addComponent<BoxCollider>();
    auto& bumperEars = bumper.addComponent<ContactRecorder>();
    rb.setVelocity({0, 0, 10});
    // At 0.2 m a tick the car would travel 6 m unhindered. The wall's near face is at 4.5 and the
    // bumper's front 1.5 ahead of the car, so it should stop near z = 3.
    ticks(30);
    ASSERT_EQ(carEars.collisions.size(), 1u);
    ASSERT_EQ(bumperEars.collisions.size(), 1u);
    EXPECT_EQ(carEars.collisions[0].gameObject->name, "Wall");
    EXPECT_LT(car.transform().position().z, 3.5f) << "stopped by the wall";
}

TEST_F(BodyTest, TriggerHearsEachEnteringColliderOnceMovingOrNot) {
    // The zone spans -2 to 2 on each axis, and the three visitors start about 10 m away, clear of
    // it.
    auto& zone = box("Zone", {0, 0, 0}, Vec3(4));
    zone.isTrigger = true;
    auto& zoneEars = zone.gameObject().addComponent<ContactRecorder>();

    GameObject& walker = object("Walker", {10, 0, 0}); // dynamic, moved by code
    auto& walkerShape = walker.addComponent<SphereCollider>();
    body(walker);
    auto& walkerEars = walker.addComponent<ContactRecorder>();
    GameObject& lift = object("Lift", {0, 10, 0}); // kinematic
    auto& liftShape = lift.addComponent<BoxCollider>();
    body(lift).isKinematic = true;
    GameObject& sign = object("Sign", {-10, 0, 0}); // static, moved by code
    auto& signShape = sign.addComponent<BoxCollider>();
    ticks(2);
    EXPECT_TRUE(zoneEars.triggers.empty());

    // The places are chosen so that the walker touches neither of the others: its centre is about
    // 0.71 from the lift's nearest edge, with a radius of 0.5. A collision heard by the walker
    // would therefore have to come from the trigger.
    walker.transform().setPosition({1, 0, 0});
    lift.transform().setPosition({0, 1, 0});
    sign.transform().setPosition({-1, 0, 0});
    ticks(10);
    // Ten ticks inside still give one entry for each visitor, and the order is checked as well.
    EXPECT_THAT(zoneEars.triggers, ::testing::ElementsAre(&walkerShape, &liftShape, &signShape));
    EXPECT_THAT(walkerEars.triggers, ::testing::ElementsAre(&zone)) << "the other side hears too";
    EXPECT_TRUE(walkerEars.collisions.empty()) << "a trigger makes no contact";
    EXPECT_NEAR(walker.transform().position().x, 1, 1e-5f) << "and does not push";

    walker.transform().setPosition({10, 0, 0});
    // The walker needs ticks outside for its leaving to be noticed; moved out and back between two
    // ticks, it would seem never to have left.
    ticks(2);
    walker.transform().setPosition({0, 0, 0});
    ticks(2);
    // The three first entries and the walker's second one.
    EXPECT_EQ(zoneEars.triggers.size(), 4u) << "entering again is a new entry";
}

TEST_F(BodyTest, TriggerRidingOnAKinematicBodySeesAColliderWithoutBody) {
    GameObject& car = object("Car", {0, 0, 0});
    body(car).isKinematic = true;
    GameObject& door = object("DoorZone", {2, 0, 0}, &car.transform());
    auto& doorZone = door.addComponent<BoxCollider>();
    doorZone.isTrigger = true;
    auto& doorEars = door.addComponent<ContactRecorder>();
    auto& carEars = car.addComponent<ContactRecorder>();
    auto& playerBox = box("thePlayerBox", {6, 0, 0});
    // A tick with the zone at x = 2 and the box at 6, well apart, so that the overlap begins with
    // the car's move. Moving the car to 4 carries the zone to 6, onto the box.
    ticks(1);
    car.transform().setPosition({4, 0, 0});
    ticks(2);
    EXPECT_THAT(doorEars.triggers, ::testing::ElementsAre(&playerBox));
    EXPECT_THAT(carEars.triggers, ::testing::ElementsAre(&playerBox));
    // The zone has no body of its own and must find the one on its parent.
    EXPECT_EQ(doorZone.attachedRigidbody(), car.getComponent<Rigidbody>());
}

TEST_F(BodyTest, SameSeedAndInputsGiveTheSamePositions) {
    auto run = [](std::uint64_t seed) {
        // A new engine for each run, so that no state from an earlier run can affect the next.
        Engine engine{platformSetup()};
        Random random(seed);
        GameObject& floor = engine.scene().createObject("Floor");
        floor.addComponent<BoxCollider>().size = {20, 1, 20};
        std::vector<GameObject*> crates;
        for (int i = 0; i < 20; ++i) {
            GameObject& crate = engine.scene().createObject("Crate");
            // Inside braces the values are worked out from left to right, so x takes its random
            // number before z. As plain function arguments their order would be up to the
            // compiler, and so would the positions.
            crate.transform().setPosition({random.range(-3.0f, 3.0f), 1.0f + static_cast<float>(i),
                                           random.range(-3.0f, 3.0f)});
            crate.transform().setRotation(random.rotationUniform());
            crate.addComponent<BoxCollider>();
            crate.addComponent<Rigidbody>();
            crates.push_back(&crate);
        }
        // Three seconds, enough for the crates to fall, strike each other and pile up, where a
        // small difference would grow.
        for (int i = 0; i < 150; ++i)
            engine.frame(kTick);
        std::vector<Vec3> positions;
        for (GameObject* crate : crates)
            positions.push_back(crate->transform().position());
        return positions;
    };
    const std::vector<Vec3> first = run(7);
    // Compared without tolerance: the same seed must repeat the positions exactly. The other seed
    // below guards against a run that ignores its seed.
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(BodyTest, ObjectsKeptThroughLoadsStayInThePhysics) {
    GameObject& early = box("KeptAtOnce", {0, 0, 3}).gameObject();
    dontDestroyOnLoad(early); // the scene goes before any tick
    engine.resetScene();
    // No tick has passed since the reset, so the query itself must already see the kept box.
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}).gameObject, &early);

    GameObject& later = object("KeptLater", {5, 5, 0});
    later.addComponent<SphereCollider>();
    body(later).setVelocity({1, 0, 0});
    dontDestroyOnLoad(later);
    // Unlike the first object, this one takes part in a tick before its scene goes, so it is
    // handed over while moving.
    ticks(1);
    engine.resetScene();
    ticks(1);
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}).gameObject, &early);
    EXPECT_GT(later.transform().position().x, 5) << "moved by the other scene's world";
    EXPECT_NEAR(later.getComponent<Rigidbody>()->velocity().x, 1, 1e-5f) << "at the same speed";
}

TEST_F(BodyTest, AContinuousRocketStopsAtAThinWallThatADiscreteOnePassesThrough) {
    // 50 m/s at a 0.02 s step is 1 m a step: the 0.1 m wall lies between two steps' poses.
    struct Case {
        CollisionDetectionMode mode;
        bool stopped;
    };
    for (const Case c : {Case{CollisionDetectionMode::Discrete, false},
                         Case{CollisionDetectionMode::Continuous, true}}) {
        SCOPED_TRACE(c.stopped ? "continuous" : "discrete");
        engine.resetScene();
        // The wall spans z = 5.5 to 5.6. A discrete rocket of radius 0.1 reaches to 5.1 at one
        // step and starts from 5.9 at the next, so it never overlaps the wall.
        box("Wall", {0, 0, 5.55f}, {4, 4, 0.1f});
        GameObject& rocket = object("Rocket", {0, 0, 0});
        rocket.addComponent<SphereCollider>().radius = 0.1f;
        Rigidbody& rb = body(rocket);
        rb.collisionDetectionMode = c.mode;
        auto& ears = rocket.addComponent<ContactRecorder>();
        ticks(1);
        rb.setVelocity({0, 0, 50});
        // Twenty steps would carry an unhindered rocket to about z = 20, far beyond the limit of
        // 5.5 used below.
        ticks(20);
        EXPECT_EQ(rocket.transform().position().z < 5.5f, c.stopped)
            << "at z = " << rocket.transform().position().z;
        EXPECT_EQ(ears.collisions.size(), c.stopped ? 1u : 0u);
    }
}

TEST_F(BodyTest, AnInterpolatedBodyIsDrawnBetweenItsLastTwoTicks) {
    // Frames of half a tick, as at 100 frames a second over 50 Hz physics: without
    // interpolation the drawn pose jumps every other frame; with it, it moves evenly.
    constexpr float kFrame = kTick / 2;
    const float stepLength = 10 * kTick; // at 10 m/s
    struct Case {
        RigidbodyInterpolation interpolation;
        std::vector<float> drawn; // z at the end of each frame
    };
    // A tick moves the car 0.2 m and falls on every second frame. Without interpolation the frames
    // show 0, 0.2, 0.2, 0.4. With it the drawing runs one tick behind: 0, 0, 0.1, 0.2, 0.3.
    const Case cases[] = {
        {RigidbodyInterpolation::None, {0, stepLength, stepLength, 2 * stepLength}},
        {RigidbodyInterpolation::Interpolate,
         {0, 0, stepLength / 2, stepLength, stepLength * 3 / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.interpolation));
        engine.resetScene();
        GameObject& car = object("Car", {0, 0, 0});
        car.addComponent<BoxCollider>();
        Rigidbody& rb = body(car);
        rb.interpolation = c.interpolation;
        ticks(1); // joins the world
        const float start = car.transform().position().z;
        rb.setVelocity({0, 0, 10});
        std::vector<float> drawn;
        for (size_t i = 0; i < c.drawn.size(); ++i) {
            engine.frame(kFrame);
            drawn.push_back(car.transform().position().z - start);
        }
        for (size_t i = 0; i < c.drawn.size(); ++i)
            EXPECT_NEAR(drawn[i], c.drawn[i], 1e-4f) << "frame " << i;
        if (c.interpolation == RigidbodyInterpolation::Interpolate) {
            EXPECT_NEAR(rb.velocity().z, 10, 1e-4f) << "the world keeps its own motion";
            // After five frames two ticks have run, so the true centre is at 0.4 and the drawn one
            // at 0.3. The ray comes down at 0.85, inside the true box, which reaches to 0.9, but
            // past the drawn one, which ends at 0.8.
            RaycastHit hit = ray({0, 5, start + 2 * stepLength + 0.45f}, {0, -1, 0});
            EXPECT_EQ(hit.collider, car.getComponent<Collider>())
                << "queries meet the true pose, ahead of the drawn one";
        }
    }
}

} // namespace
} // namespace nf::testing
