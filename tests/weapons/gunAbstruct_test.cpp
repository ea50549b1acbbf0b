// The gun base through the gun models: button fire at its interval, the empty magazine and the
// reload that refills it, crosshair fire with its block of button fire, out-of-range enemies,
// the hit ray's damage and effects, and the rocket launcher's own fire.
#include "enemies/WolfScript.h"
#include "gun_scene.h"
#include "platform/audio/audio_scene.h"
#include "platform/audio/test_clips.h"
#include "platform/physics/box_collider.h"
#include "platform/storage/preferences.h"
#include "weapons/AK47.h"
#include "weapons/AK74_M4_8loadBulls.h"
#include "weapons/RPG7.h"

namespace {

using gun_test::GunScene;

class GunBase : public GunScene {
protected:
    // A wolf on the enemy layer `distance` m ahead of the camera, with a tall box collider;
    // placed after its start (which puts it on a random point). One frame runs.
    WolfScript& wolfAhead(float distance) {
        WolfScript& wolf = animal<WolfScript>("Wolf", {0, 0, distance});
        wolf.gameObject().addComponent<nf::BoxCollider>().size = {1, 4, 1};
        frames60(1);
        wolf.transform().setPosition({0, 0, distance});
        return wolf;
    }
    nf::GameObject& wallAhead(float distance) {
        nf::GameObject& wall = object("Wall", {0, 1.6f, distance});
        wall.tag = "LevelPart";
        wall.addComponent<nf::BoxCollider>().size = {6, 6, 0.5f};
        return wall;
    }
    // Frames at 60 per second (the button held or not) until `gun` fires again; -1 after 600.
    int framesToNextShot(const gunAbstruct& gun, bool held) {
        const int before = gun.shotsFired;
        for (int n = 1; n <= 600; ++n) {
            fireButton->Pressed = held;
            frames60(1);
            fireButton->Pressed = false;
            if (gun.shotsFired > before)
                return n;
        }
        return -1;
    }
    int copiesOf(const std::string& name) {
        int n = 0;
        for (const auto& o : engine.scene().objects())
            n += o->name == name + "(Clone)" && !o->destroyRequested();
        return n;
    }
};

TEST_F(GunBase, AHeldButtonFiresOnItsFirstFrameThenOncePerInterval) {
    AK47& ak = gun<AK47, AK74_M4_8loadBulls>("AK-74"); // level 0: 0.2 s, 30 rounds
    frames60(1);
    EXPECT_EQ(counter(), "30 / 30");
    EXPECT_EQ(framesToNextShot(ak, true), 1) << "the first frame of a press fires";
    // 0.2 s is twelve frames; the frame times add up in single precision, so one more may pass.
    EXPECT_NEAR(framesToNextShot(ak, true), 12, 1);
    EXPECT_NEAR(framesToNextShot(ak, true), 12, 1);
    EXPECT_EQ(counter(), "27 / 30");
    frames60(1); // released: the next press fires at once
    EXPECT_EQ(framesToNextShot(ak, true), 1);
}

// The gun's shot sound is a template, silent on awake (so showing the gun sounds no shot); each
// shot plays a copy of it, made in the tick that fires and heard from the next frame on.
TEST_F(GunBase, EachShotIsHeardOnceThroughACopyOfTheShotSound) {
    AK47& ak = gun<AK47, AK74_M4_8loadBulls>("AK-74");
    nf::AudioSource& shot =
        object("Shot Sound", {0, 0, 0}, &ak.gameObject()).addComponent<nf::AudioSource>();
    shot.clip = nf::testing::steadyClip(0.5f);
    shot.playOnAwake = false;
    ak.shotAudio = &shot;
    const auto& voices = engine.scene().system<nf::AudioScene>().voices().voices();
    frames60(1);
    EXPECT_TRUE(voices.empty());
    hold(1);
    frames60(1);
    ASSERT_EQ(voices.size(), 1u) << "one shot, one sound";
    EXPECT_NE(voices.front().owner, &shot) << "the template itself stays quiet";
    EXPECT_EQ(copiesOf("Shot Sound"), 1);
}

TEST_F(GunBase, AnEmptyMagazineStopsFireUntilTheReloadRefillsIt) {
    AK47& ak = gun<AK47, AK74_M4_8loadBulls>("AK-74");
    frames60(1);
    for (int shot = 0; shot < 30; ++shot)
        ASSERT_GT(framesToNextShot(ak, true), 0);
    EXPECT_EQ(ak.bulletsCount, 0);
    EXPECT_TRUE(ak.needToLoadGun);
    EXPECT_EQ(counter(), "0 / 30");
    // The magazine drops and rises (0.8 s), then the held button waits out its interval.
    EXPECT_GT(framesToNextShot(ak, true), 48) << "no fire until the reload ends";
    EXPECT_EQ(counter(), "29 / 30") << "a full magazine, one shot since";
}

TEST_F(GunBase, TheReloadAnimationEndsWithAFullMagazine) {
    AK47& ak = gun<AK47, AK74_M4_8loadBulls>("AK-74");
    frames60(1);
    ak.bulletsCount = 1;
    hold(1);
    EXPECT_EQ(counter(), "0 / 30");
    frames60(2);
    auto* loader = ak.getComponent<AK74_M4_8loadBulls>();
    EXPECT_TRUE(loader->needToLoad) << "the model starts the reload of an empty gun";
    hold(30);
    EXPECT_EQ(ak.shotsFired, 1) << "no fire while the reload runs";
    frames60(40); // 0.4 s down, 0.4 s up at 1 m/s
    EXPECT_FALSE(loader->needToLoad);
    EXPECT_EQ(counter(), "30 / 30");
    EXPECT_FALSE(ak.needToLoadGun);
}

TEST_F(GunBase, TheCrosshairFiresAtAnEnemyInRangeAndBlocksButtonFireUntilHalfASecondAfter) {
    AK47& ak = gun<AK47, AK74_M4_8loadBulls>("AK-74"); // range 70
    WolfScript& wolf = wolfAhead(20);
    const float health = wolf.health;
    EXPECT_EQ(framesToNextShot(ak, false), 1) << "the first frame on an enemy fires";
    EXPECT_EQ(crossImage->color, nf::Color(1, 0, 0, 1));
    EXPECT_EQ(crosshair->fedGun(), &ak);
    EXPECT_FLOAT_EQ(wolf.health, health - 30);
    EXPECT_NEAR(framesToNextShot(ak, false), 12, 1) << "then once per 0.2 s";

    // The view moves onto a wall: white, and button fire waits 0.5 s.
    wolf.gameObject().setActive(false);
    wallAhead(10);
    frames60(2);
    EXPECT_EQ(crossImage->color, nf::Color(1, 1, 1, 1));
    // 30 frames from the one that left the enemy (two of them already run), and the delayed call
    // comes after the frame's update.
    EXPECT_NEAR(framesToNextShot(ak, true), 29, 1)
        << "button fire is blocked until 0.5 s after the crosshair left the enemy";
    EXPECT_GE(copiesOf("Impact"), 1) << "a wall hit leaves an impact";
}

TEST_F(GunBase, AnEnemyBeyondTheRangeTurnsTheCrosshairRedButIsNotFiredAt) {
    nf::preferences().setInt("2", 1);
    AK47& levelled = gun<AK47, AK74_M4_8loadBulls>("AK-74"); // level 1: range 75
    WolfScript& wolf = wolfAhead(80);
    const float health = wolf.health;
    frames60(30);
    EXPECT_EQ(levelled.range, 75);
    EXPECT_EQ(crossImage->color, nf::Color(1, 0, 0, 1));
    EXPECT_EQ(levelled.shotsFired, 0);
    hold(1);
    EXPECT_EQ(levelled.shotsFired, 1) << "button fire is allowed";
    EXPECT_EQ(levelled.enemyHits, 0) << "its ray, 75 m long, does not reach the enemy";
    EXPECT_EQ(wolf.health, health);
}

TEST_F(GunBase, AHitOnAnEnemySpawnsBloodThatRemovesItself) {
    AK47& ak = gun<AK47, AK74_M4_8loadBulls>("AK-74");
    WolfScript& wolf = wolfAhead(15);
    frames60(1);
    EXPECT_EQ(ak.enemyHits, 1);
    EXPECT_EQ(copiesOf("Blood"), 1);
    EXPECT_EQ(copiesOf("Impact"), 0);
    wolf.gameObject().setActive(false);
    frames60(61); // the blood's own 1 s
    EXPECT_EQ(copiesOf("Blood"), 0);
}

TEST_F(GunBase, TheRocketLauncherIgnoresBothFireWaysOfTheBase) {
    nf::GameObject& rocket = object("Rocket", {0, -50, 0});
    rocket.setActive(false);
    RPG7& rpg = gun<RPG7>("RPG7");
    rpg.shotRocket = &rocket;
    frames60(1);
    EXPECT_EQ(counter(), "1 / 1");
    rpg.Shot();
    rpg.ShotCrosshear(1);
    EXPECT_EQ(rpg.shotsFired, 0);
    EXPECT_EQ(framesToNextShot(rpg, true), 1) << "the press fires a rocket at once";
    EXPECT_TRUE(rpg.needToLoadGun);
    EXPECT_NEAR(framesToNextShot(rpg, false), -1, 0) << "releasing does not fire";
    frames60(1);
    EXPECT_EQ(framesToNextShot(rpg, true), 1) << "after 4 s of reload at level 0, again at once";
    EXPECT_EQ(counter(), "1 / 1");
}

} // namespace
