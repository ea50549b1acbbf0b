/*
 * Checks where the spawner puts its items and how many it allows. The first frame hides the three
 * templates and places five copies of each; later `addCollectibles()` calls fill up to the limits.
 * The ground is optional, so that placement can be seen both with and without something to land
 * on.
 */
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/engine.h"
#include "player/hud/collectiblesController.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

class CollectiblesTest : public ::testing::Test {
protected:
    CollectiblesTest() {
        // A fixed seed gives the same random positions on every run.
        nf::random().seed(21);
        spawner.health = &engine.scene().createObject("Health");
        spawner.shield = &engine.scene().createObject("Shield");
        spawner.coins = &engine.scene().createObject("Coin");
    }
    // A flat ground whose top is at height 0 under the whole placement area.
    void addGround() {
        nf::GameObject& ground = engine.scene().createObject("Ground");
        // Centre at -1 and height 2 put the top at 0. The sides reach from -500 to 500 in x and
        // from -700 to 300 in z, well beyond the placement area.
        ground.transform().setPosition({0, -1, -200});
        ground.addComponent<nf::BoxCollider>().size = {1000, 2, 1000};
    }
    // The active copies whose names start with `kind`.
    std::vector<nf::GameObject*> items(std::string_view kind) {
        std::vector<nf::GameObject*> found;
        // The template's name starts with `kind` too, so an exact match is left out even if the
        // template were active.
        for (const auto& object : engine.scene().objects())
            if (object->activeInHierarchy() && object->name.starts_with(kind) &&
                object->name != kind)
                found.push_back(object.get());
        return found;
    }

    nf::Engine engine{nf::platformSetup()};
    collectiblesController& spawner =
        engine.scene().createObject("Collectibles").addComponent<collectiblesController>();
};

TEST_F(CollectiblesTest, StartDropsFiveOfEachKindOntoTheGroundInsideTheArea) {
    addGround();
    // The ground has to exist before this frame, as items get their height when they are placed.
    engine.frame(0.02f);
    EXPECT_FALSE(spawner.health->activeSelf()) << "templates are hidden";
    EXPECT_FALSE(spawner.coins->activeSelf());
    EXPECT_EQ(spawner.healthInGame, 5);
    EXPECT_EQ(spawner.shieldInGame, 5);
    EXPECT_EQ(spawner.coinsInGame, 5);
    for (const char* kind : {"Health", "Shield", "Coin"}) {
        const auto placed = items(kind);
        EXPECT_EQ(placed.size(), 5u) << kind;
        for (const nf::GameObject* item : placed) {
            const nf::Vec3 at = item->transform().position();
            EXPECT_GE(at.x, -131.57f);
            EXPECT_LE(at.x, 100);
            EXPECT_GE(at.z, -313.7f);
            EXPECT_LE(at.z, -168);
            EXPECT_NEAR(at.y, 1, 0.01) << "one unit above the ground";
        }
    }
}

TEST_F(CollectiblesTest, WithNoGroundBelowItemsFloatAboveTheDropHeight) {
    // No `addGround()` here, so nothing stops the drop and each coin gets the same fixed height.
    engine.frame(0.02f);
    for (const nf::GameObject* item : items("Coin"))
        EXPECT_EQ(item->transform().position().y, 41);
}

TEST_F(CollectiblesTest, TopUpsStopAtFiveHealthFiveShieldsAndEightCoins) {
    engine.frame(0.02f);
    // Each call adds at most one coin: three calls go from 5 to 8 and the other three add none.
    // Health and shields are full from the start.
    for (int i = 0; i < 6; ++i)
        spawner.addCollectibles();
    EXPECT_EQ(spawner.healthInGame, 5);
    EXPECT_EQ(spawner.shieldInGame, 5);
    EXPECT_EQ(spawner.coinsInGame, 8);
    // The counters alone could be right while extra objects were placed, so the objects are
    // counted too.
    EXPECT_EQ(items("Health").size(), 5u);
    EXPECT_EQ(items("Coin").size(), 8u);
}

} // namespace
