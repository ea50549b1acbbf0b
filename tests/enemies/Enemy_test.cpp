// What every enemy shares: its replacement after death starts as the scene made it.
#include "enemy_scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace enemy_test {
namespace {

enum class Kind { Spider, Wolf, Soldier };

// An enemy a car hits (at 90 km/h, the push letting its kinematic body go and its agent off
// until it would stand up 1.5 s later) either to death or while it is already dying, and dies
// before it stands up: its copy is made while its original lies knocked down.
struct DeathCase {
    const char* name;
    Kind kind;
    bool dyingBeforeTheHit;
};

class ReplacementTest : public EnemyScene, public ::testing::WithParamInterface<DeathCase> {
protected:
    ReplacementTest() { body.transform().setPosition({90, 1, 90}); }

    // The enemy with the body the world gives it: kinematic, carried by the agent.
    Enemy& make(Kind kind) {
        Enemy* enemy = nullptr;
        switch (kind) {
        case Kind::Spider:
            enemy = &animal<spiderScript>("Spider", {0, 0, 0});
            break;
        case Kind::Wolf:
            enemy = &animal<WolfScript>("Wolf", {0, 0, 0});
            break;
        case Kind::Soldier:
            enemy = &armed<EnemyController>("Soldier", {0, 0, 0});
            break;
        }
        auto& rigidbody = enemy->gameObject().addComponent<nf::Rigidbody>();
        rigidbody.mass = 50;
        rigidbody.isKinematic = true;
        auto& box = enemy->gameObject().addComponent<nf::BoxCollider>();
        box.center = {0, 0.5f, 0};
        return *enemy;
    }
};

TEST_P(ReplacementTest, StandsOnItsAgentHoweverItsOriginalDied) {
    Enemy& enemy = make(GetParam().kind);
    const std::string copyName = enemy.gameObject().name + "(Clone)";
    frames(1);
    if (GetParam().dyingBeforeTheHit) {
        enemy.TakeDamage(1000);
        runFor(1);
    }
    enemy.pushEnemy(90); // more than any wolf's health
    ASSERT_FALSE(enemy.getComponent<nf::Rigidbody>()->isKinematic) << "knocked down";
    runFor(Enemy::kKnockedDownSeconds - 0.3f);

    nf::GameObject* copy = nf::find(copyName);
    ASSERT_NE(copy, nullptr) << "replaced before the original would have stood up";
    EXPECT_TRUE(copy->getComponent<nf::Rigidbody>()->isKinematic);
    const auto* agent = copy->getComponent<nf::NavMeshAgent>();
    EXPECT_TRUE(agent->enabled());
    EXPECT_NEAR(copy->transform().up().y, 1, 1e-4f) << "upright";
    frames(1);
    EXPECT_TRUE(agent->isOnNavMesh());
    const nf::Vec3 placed = copy->transform().position();
    runFor(5);
    EXPECT_GT(glm::distance(copy->transform().position(), placed), 2) << "it walks";
}

INSTANTIATE_TEST_SUITE_P(KilledWhileKnockedDown, ReplacementTest,
                         ::testing::Values(DeathCase{"SpiderRunOver", Kind::Spider, false},
                                           DeathCase{"WolfRunOver", Kind::Wolf, false},
                                           DeathCase{"DyingSoldierHit", Kind::Soldier, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace enemy_test
