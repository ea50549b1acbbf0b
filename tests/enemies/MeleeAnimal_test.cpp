/*
 * Puts a wolf and a spider at chosen distances from the player and checks when they roam, run,
 * bite and die. Distance tests make one AI tick and read the "atk" flag, the target and the path;
 * the others let game time run past the delays of a bite or a death. Both animals share one scene
 * and one player, so the tests that measure damage or count kills switch the other animal off
 * first.
 */
#include "enemy_scene.h"
#include "platform/core/log.h"

namespace enemy_test {
namespace {

constexpr nf::Vec3 kDen{5, 0, 5};

class AnimalTest : public EnemyScene {
protected:
    AnimalTest() {
        // About 113 m from the origin, well over the 50 at which animals notice, so neither chases
        // in the first frame.
        body.transform().setPosition({80, 1, 80});
        frames(1);
    }
    // Puts the animal at kDen and the player `distance` away along x, then one AI tick.
    void tickWithPlayerAt(MeleeAnimal& animal, float distance) {
        place(animal, kDen, distance, 90);
        animal.fixedUpdate();
    }
    static bool biting(const MeleeAnimal& animal) { return animal.ani->getBool("atk"); }

    spiderScript& spider = animal<spiderScript>("Spider", {0, 0, 0});
    WolfScript& wolf = animal<WolfScript>("Wolf", {0, 0, 0});
};

TEST_F(AnimalTest, AnimalsRoamAtFiftyAndChaseTheGroundPointBelowThePlayerWithin) {
    // A chase would have set x to 5 + 50 = 55.
    tickWithPlayerAt(wolf, 50);
    EXPECT_NE(wolf.travelMapTarget.x, kDen.x + 50) << "at exactly 50 the wolf roams";
    tickWithPlayerAt(wolf, 49.9f);
    frames(1); // the ground's collider is in place for the downward ray
    // With the player 4 m higher, a target at height 0 proves that the ground was looked up and
    // the player's own height was not copied.
    body.transform().setPosition(body.transform().position() + nf::Vec3(0, 4, 0)); // a jump
    wolf.fixedUpdate();
    EXPECT_NEAR(wolf.travelMapTarget.y, 0, 0.01f) << "the ground under the player";
    EXPECT_NEAR(wolf.travelMapTarget.x, body.transform().position().x, 0.01f);
}

TEST_F(AnimalTest, AWolfBitesFromTwoAndAHalfWhereASpiderStillRuns) {
    tickWithPlayerAt(wolf, 2.5f);
    EXPECT_TRUE(biting(wolf));
    // The tick deals no damage itself; it only schedules the call that will.
    EXPECT_TRUE(wolf.isInvoking("downHealth"));
    EXPECT_FALSE(wolf.agent->hasPath()) << "a biting animal stands";
    tickWithPlayerAt(spider, 2.5f);
    EXPECT_FALSE(biting(spider));
    EXPECT_TRUE(spider.agent->hasPath());
    tickWithPlayerAt(spider, 1.9f);
    EXPECT_TRUE(biting(spider));
}

TEST_F(AnimalTest, TheBiteLandsPointEightSecondsLaterOnlyIfStillBiting) {
    wolf.gameObject().setActive(false); // the spider alone
    place(spider, kDen, 1.5f, 90);
    frames(1);
    EXPECT_EQ(shieldLost(), 0);
    // Disabling the component stops its ticks but not the call already scheduled, and "atk" stays
    // true.
    spider.setEnabled(false); // it stays within reach, no more ticks
    // 0.76 s and then 0.82 s lie on either side of the 0.8 s delay.
    runFor(0.76f);
    EXPECT_EQ(shieldLost(), 0);
    runFor(0.06f);
    EXPECT_GE(shieldLost(), 10);
    EXPECT_LT(shieldLost(), 30);
    const float bitten = shieldLost();
    runFor(3);
    EXPECT_EQ(shieldLost(), bitten) << "one bite per scheduling: the repeat is cancelled";

    spider.setEnabled(true);
    place(spider, kDen, 1.5f, 90);
    frames(1);                   // schedules the next bite
    // The bite from the frame before stays scheduled, so it has to look at "atk" again when it
    // lands.
    tickWithPlayerAt(spider, 5); // out of reach: "atk" false
    spider.setEnabled(false);
    runFor(1);
    EXPECT_EQ(shieldLost(), bitten) << "the scheduled bite finds the spider no longer biting";
}

TEST_F(AnimalTest, AnyDamageKillsASpiderWhichPaysAndIsReplaced) {
    wolf.gameObject().setActive(false);
    spider.TakeDamage(0.01f);
    EXPECT_TRUE(spider.isDie);
    EXPECT_TRUE(spider.ani->getBool("die"));
    spider.TakeDamage(50); // already dying: nothing more
    // Payment falls between 1.08 s and 1.12 s after the fatal hit.
    runFor(1.08f);
    EXPECT_EQ(kills(), 0);
    runFor(0.04f);
    EXPECT_EQ(kills(), 1);
    EXPECT_GE(player.moneyEarnedThisTime, progress::kSpiderPay.from);
    EXPECT_EQ(nf::find("Spider"), nullptr);
    ASSERT_NE(nf::find("Spider(Clone)"), nullptr);
    EXPECT_FALSE(nf::find("Spider(Clone)")->getComponent<spiderScript>()->isDie);
    runFor(2);
    EXPECT_EQ(kills(), 1) << "paid once";
}

TEST_F(AnimalTest, AWolfDiesWhenItsHealthRunsOut) {
    spider.gameObject().setActive(false);
    EXPECT_GE(wolf.health, 50);
    EXPECT_LT(wolf.health, 80);
    // Replaces the random draw so that the sums are exact: 60 - 59 leaves 1, and the next point
    // brings it to 0, which is fatal.
    wolf.health = 60;
    wolf.TakeDamage(59);
    EXPECT_FALSE(wolf.isDie);
    EXPECT_FALSE(wolf.ani->getBool("die"));
    wolf.TakeDamage(1);
    EXPECT_TRUE(wolf.isDie);
    wolf.TakeDamage(30); // lowers health further, schedules nothing more
    EXPECT_EQ(wolf.health, -30);
    runFor(1.12f);
    EXPECT_EQ(kills(), 1);
    EXPECT_GE(player.moneyEarnedThisTime, progress::kWolfPay.from);
    EXPECT_NE(nf::find("Wolf(Clone)"), nullptr);
}

TEST_F(AnimalTest, ACarPushHurtsAWolfByItsSpeedAndKillsASpiderAtAnySpeed) {
    wolf.health = 60;
    nf::LogCapture log;
    wolf.pushEnemy(12.5f);
    // 60 - 12.5 = 47.5, which a float holds exactly, so plain equality works.
    EXPECT_EQ(wolf.health, 47.5f);
    EXPECT_TRUE(log.has("12.5"));
    EXPECT_TRUE(log.has("enemyNeedUp !"));
    spider.pushEnemy(0.5f);
    EXPECT_TRUE(spider.isDie);
}

} // namespace
} // namespace enemy_test
