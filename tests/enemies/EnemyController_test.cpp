/*
 * Drives one soldier through its roam, chase, shoot and blow states, then through damage, death,
 * replacement, the skeleton event and a car push. The fixture runs a frame so that the soldier
 * starts and draws its random distances, and then overwrites them with the fixed ones the boundary
 * tests count on. Tests either make a single AI tick and read back the chosen state, or let game
 * time run to check delays such as those of strikes and payment. The soldier count and its cap are
 * static, so the replacement tests use them through the class. The census test builds two engines
 * of its own.
 */
#include "enemies/SkeletonTime.h"
#include "enemies/imSkeletonCollider.h"
#include "enemy_scene.h"
#include "platform/core/log.h"

#include <cmath>
#include <vector>

namespace enemy_test {
namespace {

constexpr nf::Vec3 kPost{10, 0, 10}; // where the tests put the soldier after it started

class SoldierTest : public EnemyScene {
protected:
    // The frame comes before the assignments because starting draws these distances at random and
    // would overwrite values set earlier.
    SoldierTest() {
        frames(1); // everything starts; the soldier goes to a random point
        soldier.AllowedDistance = 25;
        soldier.ShotDistance = soldier.SAVEShotDistance = 12;
    }
    // One AI tick with the player `distance` away, `direction` degrees off the soldier's nose,
    // from a soldier standing with no path.
    void tickWithPlayerAt(float distance, float direction = 0) {
        // Calling fixedUpdate() directly makes exactly one decision with no frame in between; the
        // path is cleared first so that nothing of an earlier tick's walk is left when the new
        // state is chosen.
        place(soldier, kPost, distance, direction);
        soldier.agent->resetPath();
        soldier.fixedUpdate();
    }
    enum class State { Roam, Chase, Shoot, Blow };
    // The state the last tick chose, read from the entry flags and where the agent goes.
    State state() const {
        // The entry flags are false while their state lasts. Only when both attacks are off does
        // the destination decide.
        if (!soldier.blowIsOff)
            return State::Blow;
        if (!soldier.shotIsOff)
            return State::Shoot;
        // Roaming and chasing are told apart by which goal the agent's destination is nearer to,
        // the player or travelMapTarget. The comparison is strict, so a tie counts as Roam.
        const nf::Vec3 goal = soldier.agent->destination();
        const float toPlayer = glm::distance(goal, body.transform().position());
        return toPlayer < glm::distance(goal, soldier.travelMapTarget) ? State::Chase : State::Roam;
    }

    // Built by its initialiser, so it already exists when the constructor's body runs the first
    // frame.
    EnemyController& soldier = armed<EnemyController>("Soldier", {0, 0, 0});
};

TEST_F(SoldierTest, StartDrawsHealthAndDistancesAndStandsOnTheMesh) {
    nf::random().seed(kSeed);
    EnemyController& fresh = armed<EnemyController>("Fresh", {0, 0, 0});
    frames(1);
    EXPECT_GT(fresh.health, 100);
    EXPECT_LE(fresh.health, 150);
    EXPECT_EQ(fresh.health, fresh.healthSAVE);
    EXPECT_GE(fresh.AllowedDistance, 20);
    EXPECT_LT(fresh.AllowedDistance, 30);
    EXPECT_GE(fresh.ShotDistance, 10);
    EXPECT_LT(fresh.ShotDistance, 15);
    // The saved copies must match the draw, since they are what the end of skeleton time gives
    // back.
    EXPECT_EQ(fresh.SAVEAllowedDistance, fresh.AllowedDistance);
    EXPECT_EQ(fresh.SAVESAVEShotDistance, fresh.ShotDistance);
    const nf::Vec3 at = fresh.transform().position();
    EXPECT_NE(at, nf::Vec3(0, 0, 0)) << "moved to a random navigation point";
    EXPECT_LE(std::abs(at.x), kGroundHalf);
    EXPECT_LE(std::abs(at.z), kGroundHalf);
    EXPECT_FALSE(fresh.healthImage->gameObject().activeSelf());
    EXPECT_FALSE(fresh.gunShot->activeSelf());
    EXPECT_TRUE(fresh.gunAnimation->activeSelf());
}

TEST_F(SoldierTest, TheNoticeConeCountsSeventyDegreesAsInsideUntilTheFirstHit) {
    tickWithPlayerAt(20, 70);
    EXPECT_EQ(state(), State::Chase) << "exactly 70 degrees is inside the cone";
    tickWithPlayerAt(20, 71);
    EXPECT_EQ(state(), State::Roam);
    // One metre is well within the 2.5 of a blow, so only the cone keeps the soldier roaming here.
    // The same placement after one point of damage gives Blow.
    tickWithPlayerAt(1, 180);
    EXPECT_EQ(state(), State::Roam) << "an unhurt soldier does not see a player right behind it";
    soldier.TakeDamage(1);
    tickWithPlayerAt(1, 180);
    EXPECT_EQ(state(), State::Blow) << "once hurt it tracks the player in every direction";
}

TEST_F(SoldierTest, EachHitWidensTheNoticeDistanceByItsDamage) {
    // The damage is added to both distances: 25 + 50 = 75 and 12 + 50 = 62.
    soldier.TakeDamage(50);
    EXPECT_EQ(soldier.AllowedDistance, 75);
    EXPECT_EQ(soldier.ShotDistance, 62);
    soldier.ShotDistance = 12;
    tickWithPlayerAt(75);
    EXPECT_EQ(state(), State::Chase);
    tickWithPlayerAt(75.1f);
    EXPECT_EQ(state(), State::Roam);
}

TEST_F(SoldierTest, EachBoundaryBelongsToTheNearerState) {
    const struct {
        float distance;
        State expected;
    } cases[] = {
        {2.5f, State::Blow},    {2.51f, State::Shoot}, {12, State::Shoot},
        {12.01f, State::Chase}, {25, State::Chase},    {25.01f, State::Roam},
    };
    for (const auto& c : cases) {
        // Without this, the shot at 2.51 would leave the distance at 18, and the player at 12.01
        // would be shot at instead of chased.
        soldier.ShotDistance = soldier.SAVEShotDistance = 12; // shooting would widen it
        tickWithPlayerAt(c.distance);
        EXPECT_EQ(state(), c.expected) << "player " << c.distance << " m away";
    }
}

TEST_F(SoldierTest, AShootingSoldierKeepsShootingToHalfAsFarAgain) {
    tickWithPlayerAt(12);
    ASSERT_EQ(state(), State::Shoot);
    // 12 * 1.5 = 18. The gap between starting at 12 and stopping beyond 18 keeps a player moving
    // about near 12 from switching the state back and forth.
    EXPECT_EQ(soldier.ShotDistance, 18);
    EXPECT_TRUE(soldier.gunShot->activeSelf());
    EXPECT_FALSE(soldier.ani->enabled()) << "the animation controller rests while shooting";
    // The widening happens on entering the state, not on each shooting tick: widened again here,
    // the distance would be 27 and the player at 18.01 would still be shot at.
    tickWithPlayerAt(18);
    EXPECT_EQ(state(), State::Shoot);
    tickWithPlayerAt(18.01f);
    EXPECT_EQ(state(), State::Chase);
    EXPECT_EQ(soldier.ShotDistance, 12) << "running brings the saved shot distance back";
    EXPECT_TRUE(soldier.ani->enabled());
    EXPECT_EQ(soldier.ani->getInteger("runParameter"), 1);
}

TEST_F(SoldierTest, TheFirstStrikeLandsWhenLessThanASecondOfTheCycleIsLeft) {
    place(soldier, kPost, 2);
    soldier.TakeDamage(1); // sees all round, so the soldier's turning cannot lose the player
    frames(1);
    ASSERT_EQ(state(), State::Blow);
    EXPECT_EQ(soldier.ani->getInteger("toClose"), 1);
    EXPECT_EQ(shieldLost(), 0) << "no damage on the tick that enters the strike";
    // The cycle is 2.167 s: damage once less than 1 s of it is left, after 1.167 s.
    runFor(1.16f);
    EXPECT_EQ(shieldLost(), 0);
    // 1.16 + 0.02 = 1.18 s, just past the 1.167 s at which the strike lands.
    runFor(0.02f);
    EXPECT_GE(shieldLost(), 40);
    EXPECT_LT(shieldLost(), 60);
    const float first = shieldLost();
    // The second strike is due at 2.167 + 1.167 = 3.334 s. This run ends at about 3.28 s and the
    // next at about 3.38 s, one on each side of it.
    runFor(2.1f);
    EXPECT_EQ(shieldLost(), first) << "one strike per cycle";
    runFor(0.1f);
    EXPECT_GT(shieldLost(), first) << "the next cycle strikes again";
}

TEST_F(SoldierTest, ShotsFireOnOneTickInFourteenAndOneFiredShotInFiveIsAimed) {
    // The player stands on the line of the rifle, so every aimed shot hits.
    place(soldier, kPost, 8);
    body.transform().setPosition(soldier.firePointForRaycast->transform().position() +
                                 nf::Vec3(0, 0, 8));
    frames(1);                                  // the colliders take their places
    // Floats near a million lie 0.0625 apart, so an ordinary hit still lowers the bar; a far
    // larger value could swallow it.
    player.healthBar = player.shieldBar = 1e6f; // never runs out, and a hit still shows
    const int ticks = 70000;
    int fired = 0, hits = 0;
    // About 5000 of the 70000 calls should fire and about 1000 of those should hit. The tolerances
    // below are roughly four and three and a half standard deviations, wide enough for chance but
    // not for a neighbouring ratio such as one in thirteen.
    for (int i = 0; i < ticks; ++i) {
        const float before = player.shieldBar;
        soldier.Shot();
        fired += soldier.randomShotOrNot == 2;
        hits += player.shieldBar < before;
    }
    EXPECT_NEAR(static_cast<double>(fired) / ticks, 1.0 / 14, 0.004);
    EXPECT_NEAR(static_cast<double>(hits) / fired, 1.0 / 5, 0.02);
}

TEST_F(SoldierTest, AFatalHitPaysAndReplacesAfterTheDeathAnimation) {
    place(soldier, kPost, 40);
    nf::LogCapture log;
    // Damage equal to the health is already fatal: reaching zero is enough.
    soldier.TakeDamage(soldier.health);
    EXPECT_TRUE(soldier.needToDie);
    EXPECT_EQ(soldier.ani->getInteger("Die"), 1);
    EXPECT_TRUE(soldier.coinsUp->activeSelf()) << "the coin burst shows at once";
    soldier.TakeDamage(500);
    // The notice distance grows with each accepted hit, so it records them. The fatal hit equalled
    // the full drawn health, and the 500 that followed would show here.
    EXPECT_EQ(soldier.AllowedDistance, 25 + soldier.healthSAVE) << "a corpse takes no more hits";
    runFor(2.1f);
    EXPECT_EQ(kills(), 0) << "payment waits for the death animation";
    runFor(0.1f);
    EXPECT_EQ(kills(), 1);
    EXPECT_GE(player.moneyEarnedThisTime, progress::kSoldierPay.from);
    EXPECT_EQ(nf::find("Soldier"), nullptr) << "the dead soldier is gone";
    nf::GameObject* copy = nf::find("Soldier(Clone)");
    ASSERT_NE(copy, nullptr) << "a fresh soldier took its place";
    const auto* fresh = copy->getComponent<EnemyController>();
    EXPECT_FALSE(fresh->needToDie);
    EXPECT_EQ(fresh->health, fresh->healthSAVE);
    EXPECT_EQ(EnemyController::numOfSkeltonInGame, 2) << "one for one";
    EXPECT_TRUE(log.has("3"));
    runFor(5);
    EXPECT_EQ(kills(), 1) << "paid once";
}

TEST_F(SoldierTest, AtTheCapADeadSoldierIsNotReplaced) {
    EnemyController::numOfSkeltonInGame = EnemyController::maxSkeltonInGame;
    // More than the 150 that a soldier can draw at most.
    soldier.TakeDamage(1000);
    runFor(2.3f);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(nf::find("Soldier(Clone)"), nullptr);
    // The death takes one off the count and no copy puts it back.
    EXPECT_EQ(EnemyController::numOfSkeltonInGame, EnemyController::maxSkeltonInGame - 1);
}

TEST_F(SoldierTest, SkeletonTimeWidensTheDistancesAndGivesBackTheDrawnOnes) {
    // Values unlike the fixture's 25 and 12 show where the distances come back from:
    // SAVEShotDistance is still 12, so the 11 can only be the one in SAVESAVEShotDistance.
    soldier.SAVEAllowedDistance = 23;
    soldier.SAVESAVEShotDistance = 11;
    soldier.activeSkeletonTime();
    EXPECT_GE(soldier.AllowedDistance, 80);
    EXPECT_LT(soldier.AllowedDistance, 200);
    EXPECT_GE(soldier.ShotDistance, 8);
    EXPECT_LT(soldier.ShotDistance, 15);
    soldier.deactivateSkeletonTime();
    EXPECT_EQ(soldier.AllowedDistance, 23);
    EXPECT_EQ(soldier.ShotDistance, 11);

    // The event has to be on before the frame in which the new soldier starts.
    object("SkeletonTime", {0, 0, 0}).addComponent<SkeletonTime>().isTime = true;
    EnemyController& nightSoldier = armed<EnemyController>("Night Soldier", {0, 0, 0});
    frames(1);
    EXPECT_GE(nightSoldier.AllowedDistance, 80) << "starting during the event takes its distances";
    // The ordinary draw is still saved beneath the event's distance, ready for the event's end.
    EXPECT_LT(nightSoldier.SAVEAllowedDistance, 30);
}

TEST_F(SoldierTest, ACarPushThrowsTheSoldierAndItStandsUpOnItsAgentAgain) {
    place(soldier, kPost, 60);
    // This is the soldier's body; it hides the fixture's member of the same name, which is the
    // player's.
    auto& body = soldier.gameObject().addComponent<nf::Rigidbody>();
    body.isKinematic = true; // as in the world: the agent carries it
    frames(1);
    const float ground = soldier.transform().position().y;
    const float before = soldier.health;
    soldier.pushEnemy(20);
    EXPECT_EQ(soldier.health, before - 20) << "the car's speed is the damage";
    EXPECT_FALSE(body.isKinematic);
    EXPECT_FALSE(soldier.agent->enabled());
    frames(5);
    EXPECT_GT(soldier.transform().position().y, ground + 0.5f) << "thrown up";
    // Counted from after the five frames above, so the whole time on the ground has surely passed.
    runFor(Enemy::kKnockedDownSeconds);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_TRUE(soldier.agent->enabled());
    EXPECT_NEAR(soldier.transform().eulerAngles().x, 0, 0.01f) << "upright again";
}

TEST_F(SoldierTest, AHitBoxPassesDamageToItsSoldier) {
    nf::GameObject& arm = object("Arm", {0, 1, 0}, &soldier.gameObject());
    auto& hitBox = arm.addComponent<imSkeletonCollider>();
    nf::GameObject& stray = object("Stray Box", {0, 0, 0});
    auto& orphan = stray.addComponent<imSkeletonCollider>();
    nf::LogCapture log;
    // The boxes look for their enemy in this frame, so the log capture must already exist to catch
    // the stray one's error.
    frames(1);
    EXPECT_EQ(hitBox.skeleton(), &soldier);
    EXPECT_TRUE(log.has("error")) << "a hit-box with no enemy at its root says so";
    const float before = soldier.health;
    hitBox.takeDamage(30);
    EXPECT_EQ(soldier.health, before - 30);
    orphan.takeDamage(30); // nothing to pass it to, and no crash
}

// Each engine counts its own soldiers: while another engine runs, the soldiers of the first are
// not in its list, and they are there again once it is gone.
TEST(SoldierCensus, EachEngineCountsItsOwnSoldiers) {
    using Soldiers = std::vector<EnemyController*>;
    // No frame is run in either engine: a soldier is listed as soon as its component is added.
    nf::Engine first{nf::platformSetup()};
    auto& old = first.scene().createObject("Soldier").addComponent<EnemyController>();
    ASSERT_EQ(EnemyController::all(), Soldiers{&old});
    {
        // The inner block ends this engine's life, and its soldier's with it, before the last
        // check.
        nf::Engine second{nf::platformSetup()};
        EXPECT_EQ(EnemyController::all(), Soldiers{}) << "none of the first engine's";
        auto& fresh = second.scene().createObject("Soldier").addComponent<EnemyController>();
        EXPECT_EQ(EnemyController::all(), Soldiers{&fresh});
    }
    EXPECT_EQ(EnemyController::all(), Soldiers{&old}) << "the first engine's again, and only";
}

} // namespace
} // namespace enemy_test
