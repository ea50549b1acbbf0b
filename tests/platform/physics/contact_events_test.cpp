/*
 * Runs small scenes tick by tick and checks which enter and exit events colliders report, for
 * solid contacts and for triggers. The tests attach listening components before the first tick,
 * let the engine step the physics, then compare what was heard with the colliders expected. Exits
 * are provoked by bodies that separate, by objects that leave the world while touching, and by
 * unloading the scene, which must stay silent.
 */
#include "physics_fixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace nf::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ContactEventsTest = PhysicsTest;

TEST_F(ContactEventsTest, ACollisionEndsWithAnExitWhenTheBodiesPart) {
    box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& floorEars = engine.scene().find("Floor")->addComponent<ContactRecorder>();
    // The floor's top is at y = 0 (centre -0.5, height 1), so a unit crate centred at 0.5 starts
    // in contact with it.
    GameObject& crate = object("Crate", {0, 0.5f, 0});
    crate.addComponent<BoxCollider>();
    Rigidbody& rb = body(crate, 1, true);
    auto& crateEars = crate.addComponent<ContactRecorder>();
    ticks(5);
    ASSERT_EQ(crateEars.collisions.size(), 1u);
    EXPECT_THAT(crateEars.collisionExits, IsEmpty()) << "resting on the floor";

    // Five ticks are 0.1 s, so 20 units per second lifts the crate almost 2 units, well clear of
    // the floor despite gravity.
    rb.setVelocity({0, 20, 0});
    ticks(5);
    ASSERT_EQ(crateEars.collisionExits.size(), 1u);
    EXPECT_EQ(crateEars.collisionExits[0].gameObject->name, "Floor");
    // The floor carries no Rigidbody, so the crate hears a null body, while the floor hears the
    // crate's.
    EXPECT_EQ(crateEars.collisionExits[0].rigidbody, nullptr);
    ASSERT_EQ(floorEars.collisionExits.size(), 1u) << "both sides hear the exit";
    EXPECT_EQ(floorEars.collisionExits[0].rigidbody, &rb);
}

TEST_F(ContactEventsTest, ABodyFallingThroughAStaticTriggerEntersAndLeavesIt) {
    // The trigger and the ground sleep from their first step; the falling body still meets both.
    auto& zone = box("Zone", {0, 5, 0}, {4, 1, 4});
    zone.isTrigger = true;
    auto& zoneEars = zone.gameObject().addComponent<ContactRecorder>();
    auto& ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& ball = object("Ball", {0, 8, 0});
    auto& ballShape = ball.addComponent<SphereCollider>();
    body(ball, 1, true);
    auto& ballEars = ball.addComponent<ContactRecorder>();
    ticks(150);
    EXPECT_THAT(zoneEars.triggers, ElementsAre(&ballShape)) << "not the ground below it";
    EXPECT_THAT(zoneEars.triggerExits, ElementsAre(&ballShape));
    EXPECT_THAT(ballEars.triggers, ElementsAre(&zone));
    EXPECT_THAT(ballEars.triggerExits, ElementsAre(&zone));
    ASSERT_EQ(ballEars.collisions.size(), 1u);
    EXPECT_EQ(ballEars.collisions[0].collider, &ground);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "stopped by the sleeping ground";
}

TEST_F(ContactEventsTest, LeavingTheWorldEndsEveryPairOfTheLeaver) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> leave;
    };
    const Case cases[] = {
        {"destroyed", [](GameObject& o) { destroy(&o); }},
        {"deactivated", [](GameObject& o) { o.setActive(false); }},
        {"collider disabled", [](GameObject& o) { o.getComponent<Collider>()->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.resetScene();
        auto& zone = box("Zone", {0, 0, 0}, Vec3(4));
        zone.isTrigger = true;
        auto& zoneEars = zone.gameObject().addComponent<ContactRecorder>();
        auto& wall = box("Wall", {0, 0, 3}, {4, 4, 1});
        auto& wallEars = wall.gameObject().addComponent<ContactRecorder>();
        GameObject& crate = object("Crate", {0, 0, 2});
        auto& crateShape = crate.addComponent<BoxCollider>();
        // The crate spans z from 1.4 to 2.6. The zone ends at z = 2 and the wall begins at 2.5, so
        // one body holds a trigger pair and a solid contact at once.
        crateShape.size = Vec3(1.2f); // reaches into the wall
        body(crate);
        ticks(2);
        ASSERT_THAT(zoneEars.triggers, ElementsAre(&crateShape));
        ASSERT_EQ(wallEars.collisions.size(), 1u);

        c.leave(crate);
        ticks(2);
        // After the destroyed case only the address of crateShape may be used; the collider itself
        // must not be read.
        EXPECT_THAT(zoneEars.triggerExits, ElementsAre(&crateShape));
        ASSERT_EQ(wallEars.collisionExits.size(), 1u);
        EXPECT_EQ(wallEars.collisionExits[0].collider, &crateShape);
        ticks(5);
        EXPECT_EQ(zoneEars.triggerExits.size(), 1u) << "one exit per enter";
        EXPECT_EQ(wallEars.collisionExits.size(), 1u);
    }
}

TEST_F(ContactEventsTest, AnUnloadedSceneTellsItsObjectsNothing) {
    struct Deaf : Component {
        void onTriggerExit(Collider&) override { ADD_FAILURE() << "heard an exit while unloading"; }
    };
    auto& zone = box("Zone", {0, 0, 0}, Vec3(4)); // goes last: later objects go first
    zone.isTrigger = true;
    zone.gameObject().addComponent<Deaf>();
    GameObject& crate = object("Crate", {0, 0, 0});
    crate.addComponent<SphereCollider>();
    body(crate);
    ticks(2);
    // The trigger pair is still open here, and the crate goes while the zone can still hear. Any
    // exit sent would reach Deaf and fail the test, so no assertion follows.
    engine.resetScene();
}

} // namespace
} // namespace nf::testing
