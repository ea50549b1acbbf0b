// What every enemy answers whatever its kind: its kind and whether it is dying, which the census
// of the living and the enemies' view read, and which enemy a collider belongs to, which every
// hit asks.
#include "enemies/EnemyCensus.h"
#include "enemies/enemy_view.h"
#include "enemy_scene.h"

#include <string>
#include <vector>

namespace enemy_test {
namespace {

// Makes an enemy from its kind alone, so the tests can go through the kEnemyKinds table and put
// the same questions to each row.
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
        // Reached only by a kind without a case above. ADD_FAILURE marks the test as failed but
        // does not leave the function, so a reference still has to be returned.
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
        // Asked with no frame in between: the answer must change with the hit itself, not at the
        // next tick.
        EXPECT_TRUE(enemy.dying()) << "from the fatal hit on";
    }
}

TEST_F(EnemyContract, TheCensusCountsTheEnemiesAliveOfEachKind) {
    // Of each kind a different number alive, one more dying and one more switched off.
    const PerEnemyKind<int> alive{3, 2, 1, 0};
    // Different numbers per kind show up a mix-up between kinds. The first index, for example,
    // gets five enemies, three alive, one switched off and one dying, and must count 3.
    for (const EnemyKindRow& row : kEnemyKinds) {
        for (int i = 0; i < alive[kindIndex(row.kind)]; ++i)
            make(row.kind, {10, 0, 10});
        make(row.kind, {10, 0, 10}).gameObject().setActive(false);
        Enemy& dying = make(row.kind, {10, 0, 10});
        // The enemies start before the fatal hit, since a soldier draws its health on starting.
        frames(1);
        dying.TakeDamage(1000);
    }
    EXPECT_EQ(EnemyCensus::of(engine.scene()).alive, alive);
}

TEST_F(EnemyContract, AColliderBelongsToTheNearestEnemyOnItOrAboveIt) {
    nf::GameObject& group = object("Soldiers", {0, 0, 0});
    Enemy& soldier = make(EnemyKind::Soldier, {0, 0, 0});
    // With a group above it the soldier is not the root of its hierarchy, so a search that simply
    // took the topmost object would find no enemy.
    soldier.transform().setParent(&group.transform());
    nf::GameObject& soldierBox = hitBox(soldier, {0.5f, 1.3f, 0.4f}, 1);
    // An enemy carried by another (a spider on a soldier's back) owns its own parts.
    Enemy& rider = make(EnemyKind::Spider, {0, 0, 0});
    rider.transform().setParent(&soldier.transform());
    // Going up from this box passes the spider first and the soldier after it; the spider has to
    // win.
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

TEST_F(EnemyContract, TheViewShowsTheEnemiesKindByKindWhereTheyStandAndWhereToAim) {
    // Made in the reverse order of the kinds; the guard is dying.
    std::vector<Enemy*> made;
    // Each new enemy goes to the front of the list, so made[i] ends up belonging to kEnemyKinds[i]
    // although the scene created them the other way round. The view must sort by kind to match.
    for (auto row = kEnemyKinds.rbegin(); row != kEnemyKinds.rend(); ++row)
        made.insert(made.begin(), &make(row->kind, {10, 0, 10}));
    frames(1);
    // Placed after the frame, because starting can move an enemy to a random point. No frame
    // follows, so the positions can be compared exactly.
    for (size_t i = 0; i < made.size(); ++i)
        made[i]->transform().setPosition({static_cast<float>(i) * 5, 0, 20});
    // A dying enemy has to stay in the view with its flag set, unlike in the census, which leaves
    // it out; hence the full size expected below.
    made[kindIndex(EnemyKind::Guard)]->TakeDamage(1000);

    const std::vector<EnemyView> view = EnemyView::allOf(engine.scene());
    ASSERT_EQ(view.size(), kEnemyKinds.size());
    for (size_t i = 0; i < view.size(); ++i) {
        const EnemyKindRow& row = kEnemyKinds[i];
        SCOPED_TRACE(std::string(row.plural));
        EXPECT_EQ(view[i].kind, row.kind);
        EXPECT_EQ(view[i].who.get(), made[i]);
        EXPECT_EQ(view[i].dying, row.kind == EnemyKind::Guard);
        EXPECT_EQ(view[i].position, nf::Vec3(static_cast<float>(i) * 5, 0, 20));
        // The aim point is straight above the enemy's position by the body height of its kind's
        // row, so it differs from kind to kind.
        EXPECT_EQ(view[i].aimPoint, view[i].position + nf::Vec3(0, row.bodyHeight, 0));
    }
}

TEST_F(EnemyContract, ASightLineMeetsAnEnemyOnItsBodyOrAnyPartOfIt) {
    Enemy& soldier = make(EnemyKind::Soldier, {0, 0, 0});
    nf::GameObject& box = hitBox(soldier, {0.5f, 1.3f, 0.4f}, 1);
    nf::GameObject& wall = object("Wall", {0, 0, 0});
    // A child whose parent is no enemy: having something above it must not be enough to count as
    // an enemy's part.
    nf::GameObject& sign = object("Sign", {0, 0, 0}, &wall);
    struct Case {
        const char* name;
        const nf::GameObject* met;
        bool enemy;
    };
    const Case cases[] = {
        {"the enemy's body", &soldier.gameObject(), true},
        {"its hit-box", &box, true},
        {"a wall", &wall, false},
        {"a part of a wall", &sign, false},
        {"nothing", nullptr, false},
    };
    // The null case stands for a sight line that met nothing; it must answer false without
    // touching the pointer.
    for (const Case& c : cases)
        EXPECT_EQ(EnemyView::isEnemyPart(c.met), c.enemy) << c.name;
}

} // namespace
} // namespace enemy_test
