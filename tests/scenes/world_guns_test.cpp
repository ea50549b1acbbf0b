// The guns in the shipped world: a full magazine held on a soldier kills it, through the gun in
// hand, the hit ray from the player's camera and the soldier's hit-boxes.
#include "enemies/EnemyController.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "player/controls/shotButton.h"
#include "projectiles/recoilGun.h"
#include "shipped_run.h"
#include "weapons/changeGun.h"
#include "weapons/gunAbstruct.h"

#include <gtest/gtest.h>

namespace {

using nf::test::kScenes;

class WorldGuns : public nf::test::ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        nf::loadSceneFile(engine.scene(), kScenes / "world.json");
    }
    nf::Engine engine;
};

TEST_F(WorldGuns, AFullMagazineHeldOnASoldierKillsIt) {
    engine.frame(1.0f / 60);
    nf::Scene& scene = engine.scene();
    scene.findPath("HUD/ChangeGun")->getComponent<changeGun>()->chagneGunButtons(1); // the AK-74
    auto* rifle = scene.findPath("thePlayer/Main Camera/Guns/AK-74")->getComponent<gunAbstruct>();
    auto* soldier = scene.findFirst<EnemyController>();
    ASSERT_TRUE(rifle && soldier);
    engine.frame(1.0f / 60); // the rifle starts: a full magazine
    nf::Ref<EnemyController> target = soldier;
    nf::Transform& body = soldier->transform().find("Hit Boxes/Body Box")->gameObject().transform();
    nf::Camera* camera = scene.findPath("thePlayer/Main Camera")->getComponent<nf::Camera>();
    // The view's own kick is not what is tested here: the aim stays where the test puts it.
    scene.findPath("thePlayer")->getComponent<recoilGun>()->setEnabled(false);
    scene.findFirst<shotButton>()->Pressed = true;
    const int magazine = rifle->SAVEnumOfBulls;
    for (int frame = 0; frame < 60 * 10 && target && rifle->shotsFired < magazine; ++frame) {
        // Four metres in front of the soldier's body, looking at it.
        const nf::Vec3 at = body.position();
        const nf::Vec3 eye = at + soldier->transform().forward() * 4.0f;
        camera->transform().setPositionAndRotation(eye, nf::lookRotation(at - eye));
        engine.frame(1.0f / 60);
    }
    EXPECT_GT(rifle->enemyHits, 0) << rifle->shotsFired << " shots, none hit";
    EXPECT_LE(rifle->shotsFired, magazine);
    EXPECT_TRUE(!target || target->health <= 0) << "the soldier survived a full magazine";
}

} // namespace
