// The self-contained hit-scan gun: a held button fires at once and then every 0.11 s, and a hit
// names what it met.
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "projectiles/ShotGunScript.h"
#include "weapons/gun_scene.h"

namespace {

class ShotGun : public gun_test::GunScene {};

TEST_F(ShotGun, HoldingTheButtonForThreeTenthsOfASecondFiresThreeTimes) {
    object("Target Wall", {0, 1.6f, 3}).addComponent<nf::BoxCollider>().size = {4, 4, 0.2f};
    auto& gun = object("Shotgun", {0, 1.6f, 0}).addComponent<ShotGunScript>();
    gun.fpsCam = camera;
    gun.flashButton = fireButton;
    frames60(1);
    nf::LogCapture log;
    hold(18); // 0.3 s: shots at 0, about 0.11 and about 0.22 s
    EXPECT_EQ(log.count("Target Wall"), 3);
    frames60(10);
    EXPECT_NEAR(gun.transform().localEulerAngles().x, 0, 1e-3f) << "the kick levels out";
}

TEST_F(ShotGun, HurtsASoldierThroughItsHitBoxesAndNoOtherKind) {
    auto& gun = object("Shotgun", {0, 1.6f, 0}).addComponent<ShotGunScript>();
    gun.fpsCam = camera;
    gun.flashButton = fireButton;
    auto [soldier, wolf] = soldierAndWolf();
    standAhead(soldier, wolf, 3);
    const float soldierHealth = soldier.health;
    hold(1);
    EXPECT_EQ(soldier.health, soldierHealth - gun.damage) << "the ray met its hit-box";

    standAhead(wolf, soldier, 3);
    const float wolfHealth = wolf.health;
    hold(1);
    EXPECT_EQ(wolf.health, wolfHealth) << "a wolf is not hurt by it";
}

} // namespace
