// The crosshair's size, the recoil's kick, the bullets' marks, the pellets' fan and the rocket's
// contact, as the guns use them.
#include "enemies/WolfScript.h"
#include "enemies/imSkeletonCollider.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/instantiate.h"
#include "projectiles/BulletScript.h"
#include "projectiles/rocketScript.h"
#include "projectiles/shotGunBullet.h"
#include "weapons/gun_scene.h"

namespace {

// Builds small scenes on the shared gun fixture, sets off one part by a direct call or by stepping
// frames, and reads the state it leaves. Spawned objects are found in the scene by the template's
// name with "(Clone)" added, and cloneOf passes over those already waiting to be destroyed. Some
// checks follow the call at once and others a frame later, because part of the behaviour waits for
// the next tick.
class AimAndMarks : public gun_test::GunScene {
protected:
    nf::GameObject* cloneOf(const std::string& name) {
        for (const auto& o : engine.scene().objects())
            if (o->name == name + "(Clone)" && !o->destroyRequested())
                return o.get();
        return nullptr;
    }
};

TEST_F(AimAndMarks, TheCrosshairSnapsWideOnAShotAndSettlesWhileThePlayerIsNotFasterThanOne) {
    auto* rb = body.getComponent<nf::Rigidbody>();
    rb->isKinematic = false;
    rb->useGravity = false;
    body.transform().setPosition({0, 5, 0}); // in the air: no contact slows it
    // Speed 1 is the boundary itself: standing still and moving at exactly 1 must both let the
    // crosshair shrink.
    for (const float speed : {0.0f, 1.0f}) {
        frames(1);
        crosshair->shot();
        EXPECT_EQ(crosshair->transform().localScale(), dynamicCrosshair::kWideScale);
        // 375 frames for 7.5 s makes each one 0.02 s. The velocity is set again before each frame
        // to hold the speed at the case's value.
        for (int i = 0; i < 375; ++i) { // 7.5 s
            rb->setVelocity({speed, 0, 0});
            frames(1);
        }
        EXPECT_LT(crosshair->transform().localScale().x, 1.05f) << "speed " << speed;
    }
}

TEST_F(AimAndMarks, ARecoilWithoutSpreadKicksByExactlyItsXOnEveryShot) {
    auto& recoil = object("Gun", {0, 0, 0}).addComponent<recoilGun>();
    recoil.RecoilRotation = {2.5f, 0, 0};
    recoil.Fire();
    recoil.Fire();
    // No frame runs between the two shots, so nothing levels out and the kicks add up: 2 x 2.5 =
    // 5.
    EXPECT_EQ(recoil.CurrentRecoil1, nf::Vec3(5, 0, 0));
    recoil.RecoilKickBack = {0, 0, -0.1f};
    recoil.Fire();
    EXPECT_EQ(recoil.CurrentRecoil3, nf::Vec3(0, 0, -0.1f));
}

TEST_F(AimAndMarks, ABulletOnAWallLeavesADecalJustInFrontFacingOut) {
    nf::GameObject& wall = object("Wall", {0, 1.6f, 5});
    wall.tag = "LevelPart";
    wall.addComponent<nf::BoxCollider>().size = {4, 4, 1};
    nf::GameObject& decal = object("Decal", {0, -50, 0});
    decal.setActive(false);
    frames(1);
    auto& bullet = object("Bullet", {0, 1.6f, 0}).addComponent<BulletScript>();
    bullet.decalHitWall = &decal;
    bullet.floatInfrontOfWall = 0.02f;
    // Held by a reference that empties when the bullet goes: it may be gone after the frame.
    const nf::Ref<BulletScript> shot = &bullet;
    frames(1);
    nf::GameObject* mark = cloneOf("Decal");
    ASSERT_TRUE(mark);
    // The wall is 1 deep around z = 5, so its near face is at 4.5 and the mark belongs at 4.48.
    EXPECT_NEAR(mark->transform().position().z, 4.5f - 0.02f, 1e-3f);
    EXPECT_NEAR(glm::dot(mark->transform().forward(), nf::Vec3(0, 0, -1)), 1, 1e-4f);
    EXPECT_TRUE(!shot || shot->destroyRequested() || shot->gameObject().destroyRequested());
}

TEST_F(AimAndMarks, WithNoSpreadEveryPelletLeavesAlongTheBarrel) {
    nf::GameObject& pellet = object("Pellet", {0, -50, 0});
    pellet.addComponent<nf::Rigidbody>().useGravity = false;
    pellet.setActive(false);
    nf::GameObject& barrel = object("Barrel", {0, 1.5f, 1});
    // With the barrel turned, pellets left at the default rotation would be 30 degrees off and
    // fail.
    barrel.transform().setRotation(nf::eulerToQuat({0, 30, 0}));
    auto& fan = object("Shotgun", {0, 1.5f, 0}).addComponent<shotGunBullet>();
    fan.pellet = &pellet;
    fan.BarrelExit = &barrel;
    fan.spreadAngle = 0;
    fan.fire();
    int pellets = 0;
    for (const auto& o : engine.scene().objects())
        if (o->name == "Pellet(Clone)") {
            ++pellets;
            EXPECT_LT(nf::angleBetween(o->transform().rotation(), barrel.transform().rotation()),
                      1e-3f);
        }
    // The count also catches a loop that matched no pellet and so checked nothing.
    EXPECT_EQ(pellets, 7);
}

TEST_F(AimAndMarks, ARocketTouchingAHitBoxDeals150AndExplodesOnItsNextTick) {
    WolfScript& wolf = animal<WolfScript>("Wolf", {40, 0, 40});
    nf::GameObject& box = object("Body Box", {40, 1, 40}, &wolf.gameObject());
    box.addComponent<imSkeletonCollider>();
    nf::GameObject& rocket = object("rocketForShot", {0, 3, 0});
    auto& script = rocket.addComponent<rocketScript>();
    frames(1);
    wolf.health = 1000;
    // The contact is made by hand and given straight to the handler. The wolf stands over 56 m
    // from the rocket, so the 150 comes from this call.
    nf::Collision touch;
    touch.gameObject = &box;
    script.onCollisionEnter(touch);
    EXPECT_FLOAT_EQ(wolf.health, 850);
    EXPECT_FALSE(script.needToStop);
    frames(1);
    EXPECT_TRUE(script.needToStop);
}

} // namespace
