// The single-component gun controller: burst timing per physics tick, the reload latch and its
// end, the kick that levels out, gun changes that refill every magazine and keep the interval
// and kick length, and a selection outside its tables.
#include "gun_scene.h"
#include "platform/audio/test_clips.h"
#include "projectiles/gunBulletsCounterNew.h"
#include "weapons/AK74_M4_8loadBulls.h"
#include "weapons/GunScriptNew.h"

namespace {

class GunController : public gun_test::GunScene {
protected:
    GunController() {
        nf::GameObject& counter = object("Controller Counter", {0, -100, 0});
        counterNew = &counter.addComponent<gunBulletsCounterNew>();
        counterNew->counter = &counter.addComponent<nf::Text>();
        nf::GameObject& holder = object("Gun Controller", {0, 1.6f, 0});
        loader = &holder.addComponent<AK74_M4_8loadBulls>();
        loader->mag = &object("Magazine", {0, 1.6f, 0}, &holder);
        loader->mag->transform().setLocalPosition({0, 0, 0});
        controller = &holder.addComponent<GunScriptNew>();
        frames(1);
        controller->changeGunInRunTime(1); // the AK-74: 30 rounds
    }
    // Physics ticks (one per frame) with the fire button held; the shots fired meanwhile.
    int holdTicks(int n) {
        const int before = shots();
        fireButton->Pressed = true;
        frames(n);
        fireButton->Pressed = false;
        return shots() - before;
    }
    int shots() const { return controller->SAVEnumOfBulls - controller->numOfBulls[1]; }
    std::string controllerCounter() const { return counterNew->counter->text; }

    gunBulletsCounterNew* counterNew = nullptr;
    AK74_M4_8loadBulls* loader = nullptr;
    GunScriptNew* controller = nullptr;
};

TEST_F(GunController, ABurstFiresAtOnceThenEveryElevenHundredthsOfASecond) {
    EXPECT_EQ(holdTicks(1), 1) << "the press fires at once";
    // 0.11 s is five and a half ticks of 0.02 s: the next shot comes on the sixth tick.
    EXPECT_EQ(holdTicks(4), 0);
    EXPECT_EQ(holdTicks(1), 1);
    EXPECT_EQ(controllerCounter(), "28 / 30");
    frames(1); // released: the burst ends
    EXPECT_EQ(holdTicks(1), 1) << "a new press fires at once";
}

TEST_F(GunController, AnEmptyMagazineStartsTheReloadOnceAndItsEndRefillsTheMagazine) {
    controller->numOfBulls[1] = 1;
    holdTicks(1);
    EXPECT_TRUE(controller->needToLoadGun);
    EXPECT_EQ(controllerCounter(), "0 / 30");
    frames(1);
    EXPECT_TRUE(loader->needToLoad) << "the reload animator runs";
    EXPECT_TRUE(controller->callToLoadbullsFunction);
    frames(10);
    loader->needToLoad = true; // still running: were it started again, its stroke would restart
    const float y = loader->mag->transform().localPosition().y;
    frames(1);
    EXPECT_LT(loader->mag->transform().localPosition().y, y) << "not restarted: still falling";
    EXPECT_EQ(holdTicks(5), 0) << "no fire while reloading";
    for (int i = 0; i < 200 && controller->needToLoadGun; ++i)
        frames(1);
    EXPECT_FALSE(controller->needToLoadGun);
    EXPECT_EQ(controllerCounter(), "30 / 30");
    frames(1); // a press that follows a release fires at once
    EXPECT_EQ(holdTicks(1), 1);
}

TEST_F(GunController, TheKickTipsTheObjectUpAndLevelsItAgain) {
    holdTicks(1);
    EXPECT_TRUE(controller->needToMoveUpRotation);
    frames(5); // 0.08 s of kick
    EXPECT_FALSE(controller->needToMoveUpRotation);
    EXPECT_NEAR(controller->transform().localEulerAngles().x, 0, 1e-3f);
}

TEST_F(GunController, AGunChangeRefillsEveryMagazineAndIgnoresTheRocketLauncher) {
    holdTicks(1);
    controller->numOfBulls[4] = 3;
    controller->changeGunInRunTime(5);
    EXPECT_EQ(controller->numOfBulls[1], 30);
    EXPECT_EQ(controller->numOfBulls[4], 100);
    EXPECT_TRUE(controller->itsUzi);
    EXPECT_EQ(controllerCounter(), "35 / 35");
    controller->changeGunInRunTime(6);
    EXPECT_EQ(controller->gunToUse, 5) << "gun 6 has no entry in the controller's tables";
}

TEST_F(GunController, AGunChangeMidBurstKeepsTheFireIntervalAndTheKickLength) {
    fireButton->Pressed = true;
    frames(3);                         // a burst and a kick under way: both countdowns part run
    controller->changeGunInRunTime(3); // the M4: 45 rounds
    EXPECT_FLOAT_EQ(controller->SAVEdifferenceBetweenBulls, 0.11f);
    EXPECT_FLOAT_EQ(controller->SAVEtimeToRatation, 0.08f);
    // The burst goes on from what was left of its countdown (0.05 s, three ticks), then once per
    // 0.11 s: two shots in the next eleven ticks.
    frames(11);
    fireButton->Pressed = false;
    EXPECT_EQ(controller->numOfBulls[3], 45 - 2);
}

TEST_F(GunController, ASelectionOutsideTheTablesFiresNothingAndTouchesNoMagazine) {
    const std::vector<int> full{15, 30, 1, 45, 100, 35};
    for (const int gun : {-1, 6, 1000}) {
        nf::GameObject& holder = object("Stray Controller", {0, 1.6f, 0});
        holder.setActive(false);
        auto& stray = holder.addComponent<GunScriptNew>();
        stray.gunToUse = gun;
        nf::GameObject& sound = object("Stray Shot", {0, -100, 0});
        auto& shot = sound.addComponent<nf::AudioSource>();
        shot.clip = nf::testing::steadyClip(5); // a copy of it would outlive the test
        for (nf::Ref<nf::AudioSource>* field :
             {&stray.M1911, &stray.AK74, &stray.Bennelli_M4, &stray.M4_8, &stray.M249, &stray.Uzi})
            *field = &shot;
        holder.setActive(true);
        holdTicks(20);
        stray.canStartShot();
        stray.loadGunByGun();
        frames(60);
        EXPECT_EQ(stray.numOfBulls, full) << "gun " << gun;
        EXPECT_EQ(stray.UzinumOfBulls, 35) << "gun " << gun;
        EXPECT_EQ(stray.SAVEnumOfBulls, 0) << "gun " << gun;
        for (const auto& o : engine.scene().objects())
            EXPECT_NE(o->name, "Stray Shot(Clone)") << "gun " << gun << " sounded a shot";
        nf::destroy(&holder);
        nf::destroy(&sound);
        frames(1);
    }
}

TEST_F(GunController, HurtsASoldierThroughItsHitBoxesAndNoOtherKind) {
    auto [soldier, wolf] = soldierAndWolf();
    standAhead(soldier, wolf, 10);
    const float soldierHealth = soldier.health;
    EXPECT_EQ(holdTicks(1), 1);
    EXPECT_EQ(soldier.health, soldierHealth - controller->damage) << "the ray met its hit-box";

    standAhead(wolf, soldier, 10);
    const float wolfHealth = wolf.health;
    EXPECT_EQ(holdTicks(1), 1);
    EXPECT_EQ(wolf.health, wolfHealth) << "a wolf is not hurt by it";
}

} // namespace
