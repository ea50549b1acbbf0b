/*
 * Checks how the physics world drives Bullet: when colliders without a body sleep and wake, which
 * of them are paired, and how bodies are removed in bulk. The tests move transforms, then either
 * call syncTransforms to see the state before a step or run a tick to see it after one. Sleep and
 * pairs are read straight from the Bullet objects behind the colliders, while trigger events come
 * through a ContactRecorder.
 */
#include "physics_fixture.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

class PhysicsWorldTest : public PhysicsTest {
protected:
    PhysicsWorld& world() { return engine.scene().system<PhysicsWorld>(); }
    static bool asleep(const Collider& c) {
        return ProxyAccess::proxy(c)->object->getActivationState() == ISLAND_SLEEPING;
    }
    // Broadphase pairs between the Bullet objects of two colliders without bodies.
    int pairsBetween(const Collider& a, const Collider& b) {
        // The pair cache holds pairs whose bounds overlap and whose filters let them meet. It
        // gives null for two objects that were not paired.
        btBroadphasePair* pair = world().bullet().getPairCache()->findPair(
            ProxyAccess::proxy(a)->object->getBroadphaseHandle(),
            ProxyAccess::proxy(b)->object->getBroadphaseHandle());
        return pair ? 1 : 0;
    }
};

TEST_F(PhysicsWorldTest, StaticsSleepAfterTheirFirstStepAndWakeWhenCodeMovesThem) {
    auto& ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    // Spans y from -2 to 2 and so cuts through the ground, whose top is at 0. That they are not
    // paired is therefore down to filtering, not distance.
    auto& zone = box("Zone", {0, 0, 0}, Vec3(4));
    zone.isTrigger = true;
    auto& zoneEars = zone.gameObject().addComponent<ContactRecorder>();
    auto& sign = box("Sign", {-10, 1, 0});
    ticks(1);
    EXPECT_TRUE(asleep(ground));
    EXPECT_TRUE(asleep(zone));
    EXPECT_EQ(pairsBetween(zone, ground), 0) << "a static trigger does not pair with the ground";

    sign.transform().setPosition({0, 1, 0});
    // Synced by hand, because a full tick would also run the step that puts the sign back to sleep
    // before it could be seen awake.
    engine.scene().system<PhysicsWorld>().syncTransforms();
    EXPECT_FALSE(asleep(sign)) << "moved by code: awake for the next step";
    EXPECT_EQ(pairsBetween(zone, sign), 1) << "and met by the trigger it was moved into";
    ticks(1);
    EXPECT_TRUE(asleep(sign));
    ASSERT_EQ(zoneEars.triggers.size(), 1u);
    EXPECT_EQ(zoneEars.triggers[0], &sign);
    // Sleeping objects must not be taken for separated ones, or an exit would be reported here.
    ticks(5);
    EXPECT_TRUE(zoneEars.triggerExits.empty()) << "both asleep, still overlapping";

    sign.transform().setPosition({-10, 1, 0});
    ticks(1);
    ASSERT_EQ(zoneEars.triggerExits.size(), 1u);
    EXPECT_EQ(zoneEars.triggerExits[0], &sign);
}

TEST_F(PhysicsWorldTest, ASphereTurnedInPlaceStaysAsleepAndStillMeetsWhatComesIn) {
    box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& ball = object("Spinning Ball", {0, 0, 0}).addComponent<SphereCollider>();
    ball.isTrigger = true;
    auto& ballEars = ball.gameObject().addComponent<ContactRecorder>();
    auto& crate = box("Spinning Crate", {6, 0, 0});
    crate.isTrigger = true;
    ticks(1);
    ASSERT_TRUE(asleep(ball));
    ASSERT_TRUE(asleep(crate));

    struct Case {
        Collider* collider;
        Vec3 move;
        bool awake;
    };
    // The cases run in order on the same objects. Turning a sphere about its centre changes
    // nothing in its shape, so it may sleep on; a turned box covers other space and must wake, as
    // must a sphere that moves.
    for (const Case& c : {Case{&ball, Vec3(0), false}, Case{&crate, Vec3(0), true},
                          Case{&ball, Vec3(0.5f, 0, 0), true}}) {
        Transform& t = c.collider->transform();
        t.rotate(kUp, 30, Space::World);
        t.setPosition(t.position() + c.move);
        world().syncTransforms();
        EXPECT_EQ(asleep(*c.collider), !c.awake)
            << c.collider->gameObject().name << " moved by " << c.move.x;
        ticks(1);
    }

    // Asleep or not, a body that comes in is met.
    GameObject& walker = object("Walker", {0.5f, 5, 0});
    walker.addComponent<SphereCollider>().radius = 0.4f;
    // Falls 10 * 0.02 = 0.2 m a tick from 5 m above the ball, so the 40 ticks below are more than
    // enough to reach it.
    body(walker).setVelocity({0, -10, 0});
    for (int i = 0; i < 40; ++i) {
        // The ball is turned before each tick, so its transform keeps changing while the walker
        // arrives.
        ball.transform().rotate(kUp, 30, Space::World);
        ticks(1);
    }
    ASSERT_EQ(ballEars.triggers.size(), 2u) << "the ground when it moved, then the walker";
    EXPECT_EQ(&ballEars.triggers[1]->gameObject(), &walker);
}

TEST_F(PhysicsWorldTest, TenThousandBodiesLeaveAndThoseLeftStillMove) {
    constexpr int kCount = 10000;
    std::vector<GameObject*> crates;
    for (int i = 0; i < kCount; ++i) {
        // A grid of 100 by 100 with 3 m between neighbours, so the spheres do not touch and push
        // each other.
        GameObject& o =
            object("Crate", {static_cast<float>(i % 100) * 3, 0, static_cast<float>(i / 100) * 3});
        o.addComponent<SphereCollider>();
        body(o);
        crates.push_back(&o);
    }
    ticks(1);
    for (int i = 0; i < kCount; ++i)
        if (i % 4 != 0)
            destroy(crates[static_cast<size_t>(i)]);
    // Destroyed objects are gone from the world after this tick, which leaves the 2500 whose index
    // divides by 4.
    ticks(1);
    EXPECT_EQ(world().bullet().getNumCollisionObjects(), kCount / 4);

    // What stays still moves, and a body pushed in order is the one that moves.
    Rigidbody* kept = crates[400]->getComponent<Rigidbody>();
    // Index 400 divides by 4, so this crate survived; 404 is the next survivor and must stay
    // still.
    kept->setVelocity({0, 1, 0});
    ticks(1);
    EXPECT_NEAR(crates[400]->transform().position().y, kTick, 1e-4f);
    EXPECT_NEAR(crates[404]->transform().position().y, 0, 1e-6f);
    // Only the survivors may be touched, since the other pointers in the list belong to destroyed
    // objects.
    for (int i = 0; i < kCount; i += 4)
        destroy(crates[static_cast<size_t>(i)]);
    ticks(1);
    EXPECT_EQ(world().bullet().getNumCollisionObjects(), 0);
}

} // namespace
} // namespace nf::testing
