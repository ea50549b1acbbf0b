/*
 * Checks a guard that walks between two ends, shoots at a player who comes near and goes back to
 * its walk when the player is far enough away. Most cases move the player and run one AI tick
 * without a frame, so the guard stands still and the distance is exact. ShotDistance and helper
 * carry over from tick to tick, so the order of the ticks within a test matters.
 */
#include "enemy_scene.h"

namespace enemy_test {
namespace {

constexpr nf::Vec3 kPost{0, 0, 0};
constexpr nf::Vec3 kOtherEnd{0, 0, 20};

class GuardTest : public EnemyScene {
protected:
    GuardTest() {
        // Set before the first frame, because the guard sets off for this end as it starts.
        guard.Last = kOtherEnd;
        body.transform().setPosition({80, 1, 80});
        frames(1);
    }
    bool shooting() const { return !guard.shotIsOff; }
    // Puts the player `distance` from the guard (along x) and runs one AI tick.
    void tickWithPlayerAt(float distance) {
        body.transform().setPosition(guard.transform().position() + nf::Vec3(distance, 0, 0));
        guard.fixedUpdate();
    }

    castleGarder& guard = armed<castleGarder>("Guard", kPost);
};

TEST_F(GuardTest, StartsWhereItWasPlacedAndSetsOffForItsOtherEnd) {
    EXPECT_EQ(guard.First, kPost) << "a guard is not moved to a random point";
    EXPECT_EQ(guard.helper, kOtherEnd);
    EXPECT_TRUE(guard.agent->hasPath());
    EXPECT_LT(glm::distance(guard.agent->destination(), kOtherEnd), 0.5f);
    EXPECT_EQ(guard.ShotDistance, 25);
}

TEST_F(GuardTest, ShootsFromTwentyFiveAndStopsOnlyBeyondThirtySevenAndAHalf) {
    tickWithPlayerAt(25.01f);
    EXPECT_FALSE(shooting());
    tickWithPlayerAt(25);
    EXPECT_TRUE(shooting());
    // 25 * 1.5 = 37.5, the wider limit that holds while it shoots. That is why the 25.01 case has
    // to come first, against the narrow limit.
    EXPECT_EQ(guard.ShotDistance, 37.5f);
    tickWithPlayerAt(37.5f);
    EXPECT_TRUE(shooting());
    tickWithPlayerAt(37.51f);
    EXPECT_FALSE(shooting());
    EXPECT_EQ(guard.ShotDistance, 25);
}

TEST_F(GuardTest, EveryReturnToPatrolHeadsForTheOtherEnd) {
    ASSERT_EQ(guard.helper, kOtherEnd);
    // 10 m starts the shooting and 60 m, beyond 37.5, ends it. Each such pair swaps the end the
    // guard heads for, so two pairs bring back the first one.
    tickWithPlayerAt(10);
    tickWithPlayerAt(60);
    EXPECT_EQ(guard.helper, kPost);
    tickWithPlayerAt(10);
    tickWithPlayerAt(60);
    EXPECT_EQ(guard.helper, kOtherEnd);
}

TEST_F(GuardTest, AHitOnlyMovesTheBarAndTheDeadGuardIsPaidAndNotReplaced) {
    // Both are set so that the bar's share is known: (130 - 30) / 130, about 0.77.
    guard.health = guard.healthSAVE = 130;
    guard.TakeDamage(30);
    EXPECT_FLOAT_EQ(guard.healthImage->fillAmount, 100.0f / 130);
    EXPECT_TRUE(guard.healthImage->gameObject().activeSelf());
    EXPECT_EQ(guard.ShotDistance, 25) << "hits do not change a guard's distances";
    tickWithPlayerAt(30);
    EXPECT_FALSE(shooting()) << "a guard shot from beyond 25 does not react";
    // Takes the remaining 100 to exactly 0, which is enough to die.
    guard.TakeDamage(100);
    EXPECT_TRUE(guard.needToDie);
    runFor(2.2f);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(nf::find("Guard"), nullptr);
    EXPECT_EQ(nf::find("Guard(Clone)"), nullptr) << "guards are not replaced";
}

TEST_F(GuardTest, ShotsFireOnOneTickInNineAndOneFiredShotInNineIsAimed) {
    const int ticks = 90000;
    int fired = 0, aimed = 0;
    for (int i = 0; i < ticks; ++i) {
        guard.Shot();
        fired += guard.randomShotOrNot == 2;
        // Aim is read from the draw and not from damage, so the player can stay some 113 m away.
        aimed += guard.randomShotOrNot == 2 && guard.randomHitOrNot == 4;
    }
    // About 10000 shots are expected, which puts both tolerances at more than four standard
    // deviations.
    EXPECT_NEAR(static_cast<double>(fired) / ticks, 1.0 / 9, 0.005);
    EXPECT_NEAR(static_cast<double>(aimed) / fired, 1.0 / 9, 0.015);
}

} // namespace
} // namespace enemy_test
