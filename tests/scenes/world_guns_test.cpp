// The guns in the shipped world: a full magazine held on a soldier kills it, through the gun in
// hand, the hit ray from the player's camera and the soldier's hit-boxes; the crosshair feeds
// the gun in hand after a gun change; a hit shows blood; the rocket's blast; the shotgun's
// pellets fly out ahead and mark the ground; the switched-off gun controller's reload.
#include "enemies/EnemyController.h"
#include "platform/app/platform_setup.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "player/Controllers.h"
#include "player/controls/shotButton.h"
#include "player/hud/CounterCanvas.h"
#include "projectiles/bullet_counter_text.h"
#include "projectiles/recoilGun.h"
#include "shipped_run.h"
#include "weapons/GunScriptNew.h"
#include "weapons/RPG7.h"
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
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(1.0f / 60);
    }
    gunAbstruct* heldGun(const std::string& name) {
        return engine.scene()
            .findPath("thePlayer/Main Camera/Guns/" + name)
            ->getComponent<gunAbstruct>();
    }
    void takeInHand(int gun) {
        engine.scene().findPath("HUD/ChangeGun")->getComponent<changeGun>()->chagneGunButtons(gun);
    }
    nf::Camera& camera() {
        return *engine.scene().findPath("thePlayer/Main Camera")->getComponent<nf::Camera>();
    }
    // A soldier that stands where it is and cannot die: its AI and agent are off, so it neither
    // walks nor shoots, and hits still reach it.
    EnemyController& standingSoldier() {
        EnemyController* soldier = engine.scene().findFirst<EnemyController>();
        soldier->setEnabled(false);
        if (auto* agent = soldier->getComponent<nf::NavMeshAgent>())
            agent->setEnabled(false);
        soldier->health = 1e9f;
        return *soldier;
    }
    // The player's camera four metres in front of the soldier's body, looking at it (the view's
    // own kick is switched off: the aim stays where the test puts it).
    void aimAt(const EnemyController& soldier) {
        engine.scene().findPath("thePlayer")->getComponent<recoilGun>()->setEnabled(false);
        const nf::Vec3 at = soldier.transform().find("Hit Boxes/Body Box")->position();
        const nf::Vec3 eye = at + soldier.transform().forward() * 4.0f;
        camera().transform().setPositionAndRotation(eye, nf::lookRotation(at - eye));
    }
    // The copies of `name` that are not on their way out.
    std::vector<nf::GameObject*> copiesOf(const std::string& name) {
        std::vector<nf::GameObject*> found;
        for (const auto& o : engine.scene().objects())
            if (o->name == name + "(Clone)" && !o->destroyRequested())
                found.push_back(o.get());
        return found;
    }
    nf::Engine engine{nf::platformSetup()};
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

TEST_F(WorldGuns, TheRocketsBlastKillsAGroup) {
    engine.frame(1.0f / 60);
    nf::Scene& scene = engine.scene();
    scene.findPath("HUD/ChangeGun")->getComponent<changeGun>()->chagneGunButtons(6); // the RPG7
    auto* launcher = scene.findPath("thePlayer/Main Camera/Guns/RPG7")->getComponent<RPG7>();
    ASSERT_TRUE(launcher);
    engine.frame(1.0f / 60);
    scene.findPath("thePlayer")->getComponent<recoilGun>()->setEnabled(false);

    // Three soldiers side by side, 1.5 m apart, 8 m ahead of the camera on level ground. They
    // are held where they stand: no walking, no thinking, only dying.
    nf::Camera* camera = scene.findPath("thePlayer/Main Camera")->getComponent<nf::Camera>();
    const nf::Vec3 eye = camera->transform().position();
    nf::Vec3 ahead = camera->transform().forward();
    ahead.y = 0;
    ahead = glm::normalize(ahead);
    const nf::Vec3 side = glm::cross(ahead, nf::kUp);
    std::vector<nf::Ref<EnemyController>> group;
    for (EnemyController* soldier : EnemyController::all()) {
        if (group.size() == 3)
            break;
        const float across = (static_cast<float>(group.size()) - 1.0f) * 1.5f;
        nf::Vec3 spot = eye + ahead * 8.0f + side * across;
        nf::RaycastHit ground;
        ASSERT_TRUE(nf::Physics::raycast(spot + nf::kUp * 20.0f, -nf::kUp, 50.0f,
                                         nf::kDefaultRaycastLayers, ground));
        spot.y = ground.point.y;
        soldier->setEnabled(false);
        if (auto* agent = soldier->getComponent<nf::NavMeshAgent>())
            agent->setEnabled(false);
        soldier->transform().setPositionAndRotation(spot, nf::lookRotation(-ahead));
        group.emplace_back(soldier);
    }
    ASSERT_EQ(group.size(), 3u);
    // Aim at the middle soldier's chest.
    const nf::Vec3 chest = group[1]->transform().position() + nf::kUp * 1.2f;
    camera->transform().setPositionAndRotation(eye, nf::lookRotation(chest - eye));

    const CounterCanvas& counters = *scene.findFirst<Controllers>()->counterCanvas;
    const int killsBefore = counters.returnNumOfKills();
    launcher->shot();
    for (int frame = 0; frame < 60 * 8; ++frame)
        engine.frame(1.0f / 60);
    for (const nf::Ref<EnemyController>& soldier : group)
        EXPECT_FALSE(soldier) << "a soldier beside the blast survived it";
    EXPECT_EQ(counters.returnNumOfKills(), killsBefore + 3);
}

TEST_F(WorldGuns, AfterAGunChangeTheCrosshairFeedsTheGunInHand) {
    frames(1);
    EnemyController& soldier = standingSoldier();
    gunAbstruct* pistol = heldGun("Glock-17");
    gunAbstruct* rifle = heldGun("AK-74");
    for (int frame = 0; frame < 10 && pistol->shotsFired == 0; ++frame) {
        aimAt(soldier);
        frames(1);
    }
    ASSERT_GT(pistol->shotsFired, 0) << "the crosshair on the soldier did not fire the pistol";
    const int pistolShots = pistol->shotsFired;
    takeInHand(1);
    for (int frame = 0; frame < 60; ++frame) {
        aimAt(soldier);
        frames(1);
    }
    EXPECT_EQ(pistol->shotsFired, pistolShots) << "the pistol put away went on firing";
    EXPECT_GT(rifle->shotsFired, 0) << "the rifle in hand never fired by itself";
    EXPECT_EQ(rifle->gunBulletCounter->text,
              bulletCounterText(rifle->bulletsCount, rifle->SAVEnumOfBulls));
    EXPECT_EQ(pistol->differenceBetweenBullsForCrosshear, 0)
        << "the pistol put away kept its button fire blocked";
}

TEST_F(WorldGuns, AHitOnAnEnemyShowsItsBlood) {
    frames(1);
    EnemyController& soldier = standingSoldier();
    gunAbstruct* pistol = heldGun("Glock-17");
    for (int frame = 0; frame < 10 && pistol->enemyHits == 0; ++frame) {
        aimAt(soldier);
        frames(1);
    }
    ASSERT_GT(pistol->enemyHits, 0);
    frames(2);
    const std::vector<nf::GameObject*> blood = copiesOf("Blood");
    ASSERT_EQ(blood.size(), 1u);
    const auto* spray = blood[0]->getComponent<nf::ParticleSystem>();
    EXPECT_TRUE(spray->isPlaying());
    EXPECT_FALSE(spray->particles().empty()) << "the blood on the hit soldier shows nothing";
}

TEST_F(WorldGuns, TheShotgunsPelletsFlyOutOfTheMuzzleAndMarkWhatIsAhead) {
    frames(1);
    takeInHand(2); // the Benelli-M4
    frames(1);
    engine.scene().findPath("thePlayer")->getComponent<recoilGun>()->setEnabled(false);
    nf::Transform& view = camera().transform();
    const nf::Vec3 eye = view.position();
    nf::Vec3 ahead = view.forward();
    ahead.y = 0;
    ahead = glm::normalize(ahead);
    auto* button = engine.scene().findFirst<shotButton>();
    const auto volley = [&](nf::Vec3 towards) {
        view.setPositionAndRotation(eye, nf::lookRotation(towards - eye));
        button->Pressed = true;
        frames(1);
        button->Pressed = false;
    };
    // The fan's cone: the spread about the barrel, which leaves the muzzle along the view.
    const float cone = std::cos(glm::radians(7.0f));

    // Up into the open sky, where nothing stops them.
    volley(eye + ahead + nf::kUp * 8.0f);
    std::vector<nf::Ref<nf::GameObject>> fan;
    for (nf::GameObject* pellet : copiesOf("Pellet")) {
        EXPECT_TRUE(pellet->getComponentInChildren<nf::MeshRenderer>()) << "a pellet with no shape";
        EXPECT_GT(glm::dot(pellet->transform().forward(), view.forward()), cone);
        fan.emplace_back(pellet);
    }
    ASSERT_EQ(fan.size(), 7u);
    frames(3);
    for (const nf::Ref<nf::GameObject>& pellet : fan) {
        ASSERT_TRUE(pellet) << "a pellet that hit nothing was gone within 0.05 s";
        const nf::Vec3 out = pellet->transform().position() - eye;
        EXPECT_GT(glm::dot(out, view.forward()), 3.0f) << "a pellet did not leave the muzzle";
        EXPECT_GT(glm::dot(glm::normalize(out), view.forward()), cone);
    }
    frames(30); // the sky's pellets are gone

    // Down at the ground near the feet and farther off: every pellet marks it, ahead.
    for (const float metresAhead : {2.0f, 6.0f}) {
        const size_t before = copiesOf("Bullet Hole").size();
        const nf::Vec3 spot = eye + ahead * metresAhead;
        nf::RaycastHit ground;
        ASSERT_TRUE(nf::Physics::raycast(spot + nf::kUp * 20.0f, -nf::kUp, 50.0f,
                                         nf::kDefaultRaycastLayers, ground));
        volley(ground.point);
        frames(10);
        const std::vector<nf::GameObject*> marks = copiesOf("Bullet Hole");
        EXPECT_EQ(marks.size() - before, 7u) << "aimed " << metresAhead << " m ahead";
        for (const nf::GameObject* mark : marks) {
            const nf::Vec3 toEye = eye - mark->transform().position();
            EXPECT_LT(glm::dot(toEye, ahead), -1.0f)
                << "a pellet marked the ground behind the player";
            // Its shape is drawn on the side the player sees (a flat mark has one front face).
            const auto* shape = mark->getComponent<nf::MeshRenderer>();
            const nf::Vec3 front =
                mark->transform().rotation() * shape->mesh->vertices().front().normal;
            EXPECT_TRUE(shape->material->doubleSided || glm::dot(front, toEye) > 0)
                << "a mark shows its back to the player and is not drawn";
        }
    }
}

TEST_F(WorldGuns, TheGunControllerSwitchedOnReloadsForAMagazinesStroke) {
    frames(1);
    nf::GameObject* holder = engine.scene().findPath("thePlayer/Main Camera/Gun Controller");
    holder->setActive(true); // no reload animators on its object
    frames(1);
    auto* controller = holder->getComponent<GunScriptNew>();
    controller->changeGunInRunTime(1);
    controller->numOfBulls[1] = 1;
    auto* button = engine.scene().findFirst<shotButton>();
    button->Pressed = true;
    frames(2);
    button->Pressed = false;
    ASSERT_TRUE(controller->needToLoadGun) << "the last bullet did not empty the magazine";
    frames(36); // 0.6 s
    EXPECT_TRUE(controller->needToLoadGun) << "the reload ended at once";
    EXPECT_EQ(controller->numOfBulls[1], 0);
    frames(24); // 1 s
    EXPECT_FALSE(controller->needToLoadGun);
    EXPECT_EQ(controller->numOfBulls[1], 30);
}

} // namespace
