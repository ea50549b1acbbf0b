// What every enemy answers whatever its kind: its kind and whether it is dying, which the census
// of the living reads, and which enemy a collider belongs to, which every hit asks.
#include "enemies/EnemyCensus.h"
#include "enemy_scene.h"

#include <string>

namespace enemy_test {
namespace {

class EnemyContract : public EnemyScene {
protected:
    Enemy& make(EnemyKind kind, nf::Vec3 at) {
        switch (kind) {
        case EnemyKind::Soldier:
            return armed<EnemyController>("Soldier", at);
        case EnemyKind::Guard:
            return armed<castleGarder>("Guard", at);
        case EnemyKind::Spider:
            return animal<spiderScript>("Spider", at);
        case EnemyKind::Wolf:
            return animal<WolfScript>("Wolf", at);
        }
        ADD_FAILURE() << "no builder for kind " << kindIndex(kind);
        return animal<WolfScript>("Wolf", at);
    }
};

TEST_F(EnemyContract, EveryEnemyAnswersItsKindAndIsDyingFromItsFatalHit) {
    for (const EnemyKindRow& row : kEnemyKinds) {
        SCOPED_TRACE(std::string(row.plural));
        Enemy& enemy = make(row.kind, {10, 0, 10});
        frames(1);
        EXPECT_EQ(enemy.kind(), row.kind);
        EXPECT_FALSE(enemy.dying());
        enemy.TakeDamage(1000); // more than any enemy's health
        EXPECT_TRUE(enemy.dying()) << "from the fatal hit on";
    }
}

TEST_F(EnemyContract, TheCensusCountsTheEnemiesAliveOfEachKind) {
    // Of each kind a different number alive, one more dying and one more switched off.
    const PerEnemyKind<int> alive{3, 2, 1, 0};
    for (const EnemyKindRow& row : kEnemyKinds) {
        for (int i = 0; i < alive[kindIndex(row.kind)]; ++i)
            make(row.kind, {10, 0, 10});
        make(row.kind, {10, 0, 10}).gameObject().setActive(false);
        Enemy& dying = make(row.kind, {10, 0, 10});
        frames(1);
        dying.TakeDamage(1000);
    }
    EXPECT_EQ(EnemyCensus::of(engine.scene()).alive, alive);
}

TEST_F(EnemyContract, AColliderBelongsToTheNearestEnemyOnItOrAboveIt) {
    nf::GameObject& group = object("Soldiers", {0, 0, 0});
    Enemy& soldier = make(EnemyKind::Soldier, {0, 0, 0});
    soldier.transform().setParent(&group.transform());
    nf::GameObject& soldierBox = hitBox(soldier, {0.5f, 1.3f, 0.4f}, 1);
    // An enemy carried by another (a spider on a soldier's back) owns its own parts.
    Enemy& rider = make(EnemyKind::Spider, {0, 0, 0});
    rider.transform().setParent(&soldier.transform());
    nf::GameObject& riderBox = hitBox(rider, {1, 0.5f, 1}, 0.5f);
    nf::GameObject& ground = object("Ground Patch", {0, 0, 0});

    struct Case {
        const char* name;
        const nf::GameObject* part;
        const Enemy* owner;
    };
    const Case cases[] = {
        {"the enemy's own object", &soldier.gameObject(), &soldier},
        {"a hit-box two levels below it", &soldierBox, &soldier},
        {"the hit-box of the enemy it carries", &riderBox, &rider},
        {"the grouping object above it", &group, nullptr},
        {"an object of no enemy", &ground, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Enemy::owning(*c.part), c.owner);
    }
}

} // namespace
} // namespace enemy_test
