// The rocket's four ways to explode (lifetime, look-ahead ray with its exclusions, no ground
// below, contact) and the blast's damage per hit-box and to the player, by distance.
#include "enemies/WolfScript.h"
#include "enemies/imSkeletonCollider.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/reflect/instantiate.h"
#include "projectiles/rocketScript.h"
#include "weapons/gun_scene.h"

namespace {

using gun_test::GunScene;

class Rocket : public GunScene {
protected:
    // A rocket template fired from a muzzle at `from` (the rocket flies along -forward of the
    // muzzle, so a muzzle turned to face -z sends it along +z), and a flying copy of it.
    rocketScript& fire(nf::Vec3 from) {
        nf::GameObject& muzzle = object("Muzzle", from);
        muzzle.transform().setRotation(nf::eulerToQuat({0, 180, 0}));
        nf::GameObject& rocket = object("rocketForShot", {0, -50, 0});
        rocket.setActive(false);
        auto& script = rocket.addComponent<rocketScript>();
        script.FirePoint = &muzzle;
        nf::GameObject& ahead = object("Explosion Point", {0, -50, 0.2f}, &rocket);
        ahead.transform().setLocalRotation(nf::eulerToQuat({0, 180, 0}));
        script.ExplosionPoint = &ahead;
        nf::GameObject& copy = nf::instantiate(rocket);
        copy.setActive(true);
        return *copy.getComponent<rocketScript>();
    }
    // A wolf far from everything with one hit-box at `at`.
    WolfScript& wolfWithHitBox(nf::Vec3 at) {
        WolfScript& wolf = animal<WolfScript>("Wolf", at);
        nf::GameObject& box = object("Body Box", at, &wolf.gameObject());
        box.layer = Enemy::kEnemyLayer;
        box.addComponent<nf::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        box.addComponent<imSkeletonCollider>();
        frames(1);
        wolf.transform().setPosition(at); // after its start put it on a random point
        return wolf;
    }
};

TEST_F(Rocket, OverOpenGroundItFliesItsLifetimeAndExplodesInTheAir) {
    rocketScript& rocket = fire({0, 3, -60});
    frames(1);
    const nf::Vec3 start = rocket.transform().position();
    runFor(2.9f);
    EXPECT_FALSE(rocket.needToStop);
    EXPECT_NEAR(rocket.transform().position().z - start.z, 8 * 2.9f, 0.3f) << "8 m/s along +z";
    runFor(0.2f);
    EXPECT_TRUE(rocket.needToStop);
    EXPECT_EQ(rocket.transform().localScale(), nf::Vec3(0)) << "hidden after the explosion";
    nf::Ref<rocketScript> alive = &rocket;
    runFor(5.1f);
    EXPECT_FALSE(alive) << "removed 5 s after the explosion";
}

TEST_F(Rocket, WithNoGroundBelowItExplodesAtOnce) {
    rocketScript& rocket = fire({enemy_test::kGroundHalf + 20, 3, 0});
    frames(1);
    EXPECT_TRUE(rocket.needToStop);
}

TEST_F(Rocket, TheLookAheadRaySetsItOffExceptOnThePlayerAndItsOwnParts) {
    struct Case {
        const char* obstacle;
        bool explodes;
    };
    for (const Case c : {Case{"Crate", true}, Case{"thePlayer", false},
                         Case{"rocketForShot Fins", false}, Case{"Explosion Point", false}}) {
        nf::GameObject& obstacle = object(c.obstacle, {0, 3, -59.3f});
        obstacle.addComponent<nf::BoxCollider>().size = {2, 2, 0.2f};
        rocketScript& rocket = fire({0, 3, -60});
        frames(1);
        EXPECT_EQ(rocket.needToStop, c.explodes) << c.obstacle;
        obstacle.setActive(false);
    }
}

TEST_F(Rocket, TheBlastHurtsEachHitBoxAndThePlayerWithinFiveMetres) {
    WolfScript& near = wolfWithHitBox({3, 3, -60});
    WolfScript& far = wolfWithHitBox({-8, 3, -60});
    const float nearHealth = near.health;
    const float farHealth = far.health;
    object("thePlayerBox", {0, 3, -62}, &body).addComponent<nf::BoxCollider>().size = {0.5f, 1,
                                                                                       0.5f};
    const float shield = player.shieldBar;
    rocketScript& rocket = fire({0, 3, -60});
    rocket.timeRocket = 0.01f; // explodes on its first tick
    frames(1);
    ASSERT_TRUE(rocket.needToStop);
    EXPECT_GE(nearHealth - near.health, rocketScript::kHitBoxDamageFrom);
    EXPECT_LT(nearHealth - near.health, rocketScript::kHitBoxDamageTo);
    EXPECT_EQ(far.health, farHealth) << "8 m away: outside the blast";
    EXPECT_GE(shield - player.shieldBar, rocketScript::kPlayerDamageFrom);
    EXPECT_LT(shield - player.shieldBar, rocketScript::kPlayerDamageTo);
}

} // namespace
