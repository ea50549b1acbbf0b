/*
 * Checks raycasts and sphere overlaps against a small fixed scene: what is hit first, what the hit
 * reports, and how layers, triggers and child colliders affect it. SetUp places a box, a ball and
 * flat terrain, and each test adds its own objects in front of or around them. Many tests query
 * without running a frame, since new colliders can be found at once. Transforms changed by code
 * are followed by a frame before the next query.
 */
#include "physics_fixture.h"
#include "platform/core/height_field.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/terrain_collider.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nf::testing {
namespace {

class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        // Two metres wide, so its near face is at z = 9 for a ray from the origin. The ball's near
        // side is likewise at x = 9.
        box("Box", {0, 0, 10}, Vec3(2));
        object("Ball", {10, 0, 0}).addComponent<SphereCollider>().radius = 1;
        HeightFieldRecipe flat;
        flat.origin = {-50, 0, -50};
        flat.size = {100, 100};
        // The flat height of 3 adds to the object's y of -20, which puts the surface at y = -17.
        // It reaches from -50 to 50 along x and z.
        flat.baseHeight = 3;
        object("Ground", {0, -20, 0}).addComponent<TerrainCollider>().heightField =
            std::make_shared<HeightField>(makeHeightField(flat));
    }
};

TEST_F(RaycastTest, HitsTheFirstShapeWithPointNormalAndDistance) {
    struct Case {
        const char* what;
        Vec3 origin, direction;
        const char* object;
        float distance;
        Vec3 normal;
    };
    // On the slant the ray drops 17 while it goes 17 along z, hence 17 * sqrt(2), about 24.04. It
    // passes below the box, being at y = -9 when z is 9.
    const Case cases[] = {
        {"box face", {0, 0, 0}, {0, 0, 1}, "Box", 9, {0, 0, -1}},
        {"sphere side", {0, 0, 0}, {1, 0, 0}, "Ball", 9, {-1, 0, 0}},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 7}, "Box", 9, {0, 0, -1}},
        {"terrain from above", {5, 0, 5}, {0, -1, 0}, "Ground", 17, {0, 1, 0}},
        {"terrain from a slant", {0, 0, 0}, {0, -1, 1}, "Ground", 17 * std::sqrt(2.0f), {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(c.origin, c.direction, kInfiniteDistance, kAllLayers, hit));
        EXPECT_EQ(hit.gameObject->name, c.object);
        EXPECT_EQ(hit.collider, hit.gameObject->getComponent<Collider>());
        // None of the shapes in this scene belongs to a body.
        EXPECT_EQ(hit.rigidbody, nullptr);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The distance is in metres along the normalised direction, so a direction of length 7
        // still gives 9 for the box.
        EXPECT_NEAR(glm::distance(hit.point, c.origin + glm::normalize(c.direction) * c.distance),
                    0, 1e-3f);
        EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-3f);
    }
}

TEST_F(RaycastTest, MissLeavesAFreshHit) {
    RaycastHit hit;
    // A stale value in the caller's hit, which a miss must reset to 0.
    hit.distance = 5;
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 1, 0}, kInfiniteDistance, kAllLayers, hit));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 8.9f, kAllLayers, hit)) << "too short";
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 9.1f, kAllLayers, hit));
    // A zero vector has no direction to normalise and counts as a miss.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, 100, kAllLayers, hit)) << "no direction";
    // Straight down at 60, past the terrain's edge at 50.
    EXPECT_FALSE(Physics::raycast({60, 0, 60}, {0, -1, 0}, kInfiniteDistance, kAllLayers, hit))
        << "beyond the terrain's edge";
}

TEST_F(RaycastTest, RayStartingInsideASolidShapePassesOutOfIt) {
    // The shape that holds the ray's start is not reported, not even where the ray leaves it.
    EXPECT_EQ(ray({0, 0, 10}, {1, 0, 0}).gameObject, nullptr) << "from the box's centre";
    EXPECT_EQ(ray({10, 0, 0}, {0, -1, 0}).gameObject->name, "Ground") << "from the ball's centre";
    auto& capsule = object("Capsule", {0, 0, -10}).addComponent<CapsuleCollider>();
    // Reaches 2 m up and down from its centre, so a start at y = 1.5 is inside, and a ray from y =
    // 5 meets the top after 3 m.
    capsule.height = 4;
    EXPECT_EQ(ray({0, 1.5f, -10}, {0, -1, 0}).gameObject->name, "Ground");
    EXPECT_NEAR(ray({0, 5, -10}, {0, -1, 0}).distance, 3, 1e-3f) << "capsule top from above";
}

TEST_F(RaycastTest, LayerMasksChooseWhatTheRaySees) {
    box("Enemy", {0, 0, 5}).gameObject().layer = 10;
    box("Hidden", {0, 0, 3}).gameObject().layer = kIgnoreRaycastLayer;
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}).gameObject->name, "Enemy") << "default layers skip layer 2";
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, kAllLayers).gameObject->name, "Hidden");
    // Clearing bit 10 removes Enemy, and the default mask already lacks Hidden's layer, so the box
    // behind them both is left.
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, ~(1u << 10) & kDefaultRaycastLayers)
                  .gameObject->name,
              "Box");
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, 1u << 10).gameObject->name, "Enemy");
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, 0).gameObject, nullptr);
}

TEST_F(RaycastTest, TriggersAreHitOnlyWhenAsked) {
    // In front of the box, so a ray that counts triggers stops here and one that ignores them goes
    // on to the box.
    box("Zone", {0, 0, 5}).isTrigger = true;
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}).gameObject->name, "Zone");
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, kAllLayers, QueryTriggers::Ignore)
                  .gameObject->name,
              "Box");
}

TEST_F(RaycastTest, HitOnABodyNamesTheChildColliderAndTheBody) {
    GameObject& car = object("Car", {0, 10, 0});
    // The body sits on the parent while the colliders sit on its children, so a hit has to name
    // two different objects.
    Rigidbody& rb = body(car);
    GameObject& front = object("Front", {0, 10, 2}, &car.transform());
    front.layer = 10;
    auto& frontBox = front.addComponent<BoxCollider>();
    object("Back", {0, 10, -2}, &car.transform()).addComponent<BoxCollider>();
    RaycastHit hit = ray({0, 10, 10}, {0, 0, -1});
    EXPECT_EQ(hit.collider, &frontBox);
    EXPECT_EQ(hit.rigidbody, &rb);
    // Front's near face is at z = 2.5, and 10 - 2.5 = 7.5. Back's is at -1.5, which gives 11.5
    // below.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    hit = ray({0, 10, 10}, {0, 0, -1}, kInfiniteDistance, ~(1u << 10));
    EXPECT_EQ(hit.gameObject->name, "Back") << "the mask applies to each child";
    EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);
}

TEST_F(RaycastTest, ObjectsMovedByCodeAreWhereTheRayFindsThem) {
    GameObject& crate = box("Crate", {0, 0, 4}).gameObject();
    GameObject& player = object("Player", {20, 0, 0});
    player.addComponent<BoxCollider>();
    body(player);
    // Lets the world take in the starting places, so that what follows is a move and not a first
    // placement.
    ticks(1);
    crate.transform().setPosition({0, 0, 20});
    player.transform().setPosition({0, 0, 6});
    ticks(1);
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}).gameObject->name, "Player");
    player.transform().setPosition({0, 5, 6});
    ticks(1);
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}).gameObject->name, "Box");
    // Starts beyond the box, which ends at z = 11, to show that the crate did arrive at 20.
    EXPECT_EQ(ray({0, 0, 15}, {0, 0, 1}).gameObject->name, "Crate");
    EXPECT_NEAR(player.transform().position().y, 5, 1e-5f) << "no gravity: it stays put";
}

TEST_F(RaycastTest, ARepeatedRayFollowsEveryChangeOfTheWorld) {
    GameObject& crate = box("Crate", {0, 0, 6}).gameObject();
    GameObject& door = box("Door", {0, 0, 4}).gameObject();
    // Takes the nearer door out of the way, so the crate behind it is the first hit at the start.
    door.setActive(false);
    ticks(1);
    const auto firstHit = [&] {
        const RaycastHit hit = ray({0, 0, 0}, {0, 0, 1});
        // A miss has a null gameObject, so it is given a name of its own rather than dereferenced.
        return hit.gameObject ? hit.gameObject->name : std::string("nothing");
    };
    ASSERT_EQ(firstHit(), "Crate");
    ASSERT_EQ(firstHit(), "Crate") << "asked again in the same state";

    struct Change {
        const char* what;
        std::function<void()> make;
        const char* then;
    };
    // Each change builds on the state the previous one left, so the order of the rows matters.
    const std::vector<Change> changes{
        {"joins", [&] { door.setActive(true); }, "Door"},
        {"leaves", [&] { door.setActive(false); }, "Crate"},
        {"moved, seen from the frame end",
         [&] {
             crate.transform().setPosition({0, 0, 30});
             // A quarter of a tick is too short for a step, so the new place must become visible
             // through the frame alone.
             engine.frame(kTick / 4); // no physics tick in this frame
         },
         "Box"},
        {"moved back, seen from the tick",
         [&] {
             crate.transform().setPosition({0, 0, 6});
             ticks(1);
         },
         "Crate"},
        {"destroyed",
         [&] {
             destroy(&crate);
             ticks(1);
         },
         "Box"},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(firstHit(), change.then) << change.what;
        // Asking twice covers both ways to go wrong: an old answer that outlives the change, and a
        // repeat that differs from the first.
        EXPECT_EQ(firstHit(), change.then) << change.what << ", asked again";
    }
    // The same origin and direction as before, but 5 m does not reach the box at 9.
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}, 5).gameObject, nullptr) << "a shorter ray is another ray";
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, 0).gameObject, nullptr)
        << "so is one with another mask";
}

TEST_F(RaycastTest, InactiveTemplatesTakeNoPartUntilACopyIsActivated) {
    GameObject& pickup = object("Pickup", {0, 0, 2});
    pickup.addComponent<SphereCollider>();
    body(pickup);
    pickup.setActive(false);
    ticks(1);
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}).gameObject->name, "Box");
    pickup.setActive(true);
    // No frame runs between the activation and this ray. Disabling the collider below takes effect
    // just as directly.
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}).gameObject->name, "Pickup") << "joins at once";
    pickup.getComponent<SphereCollider>()->setEnabled(false);
    EXPECT_EQ(ray({0, 0, 0}, {0, 0, 1}).gameObject->name, "Box");
}

TEST_F(RaycastTest, OverlapSphereFindsEveryColliderItReaches) {
    box("Near", {0, 0, 3}).gameObject().layer = 10;
    auto& zone = box("Zone", {0, 0, -3});
    zone.isTrigger = true;
    // Looked up by name, because the line that made it kept only its layer change.
    Collider* near = engine.scene().find("Near")->getComponent<Collider>();
    // Both boxes have their nearest face 2.5 m from the centre, so a radius of 2.6 reaches them
    // and 2.4 does not.
    EXPECT_THAT(Physics::overlapSphere({0, 0, 0}, 2.6f),
                ::testing::UnorderedElementsAre(near, &zone));
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 2.4f).size(), 0u) << "just short of both";
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 2.6f, 1u << 10).size(), 1u);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 2.6f, kAllLayers, QueryTriggers::Ignore).size(),
              1u);
    // The sphere touches no face of the box; lying within the solid is enough.
    EXPECT_EQ(Physics::overlapSphere({0, 0, 10}, 0.1f).size(), 1u) << "inside the box";
}

} // namespace
} // namespace nf::testing
