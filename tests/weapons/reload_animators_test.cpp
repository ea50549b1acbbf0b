// The reload and bolt animators as the guns drive them: the pistol's reload that a second press
// restarts, the rifle's that it does not, the machine gun's magazine turn counted per frame tick,
// and the per-shot slide that comes home between shots.
#include "gun_scene.h"
#include "platform/ui/pointer_event.h"
#include "player/controls/ReloadButton.h"
#include "weapons/AK47.h"
#include "weapons/AK74_M4_8loadBulls.h"
#include "weapons/M1911.h"
#include "weapons/M1911Loadbulls.h"
#include "weapons/M1911_M249MoveSlide.h"
#include "weapons/M249.h"
#include "weapons/M249LoadBulls.h"

namespace {

using gun_test::GunScene;

// Both helpers look the loader up through its base type, so the same checks serve the pistol, the
// rifle and the machine gun.
class ReloadAnimators : public GunScene {
protected:
    // Local height under the gun, so recoil or movement of the gun itself does not show in it.
    static float magazineY(const gunAbstruct& gun) {
        return gun.getComponent<magazineLoader>()->mag->transform().localPosition().y;
    }
    static bool running(const gunAbstruct& gun) {
        return gun.getComponent<magazineLoader>()->needToLoad;
    }
};

TEST_F(ReloadAnimators, ASecondPistolReloadDropsTheMagazineAgainFromWhereItIs) {
    M1911& pistol = gun<M1911, M1911Loadbulls>("Glock-17");
    frames60(1);
    pistol.bulletsCount = 3;
    pistol.Load();
    frames60(30); // 0.4 s down, then rising
    const float rising = magazineY(pistol);
    frames60(1);
    EXPECT_GT(magazineY(pistol), rising) << "on its way home";
    pistol.Load();
    frames60(1);
    // The 0.02 allows for the one frame of rise that came between the reading and the second
    // press.
    EXPECT_LT(magazineY(pistol), rising + 0.02f) << "the second reload goes down again";
    frames60(6);
    EXPECT_LT(magazineY(pistol), rising - 0.08f);
    EXPECT_TRUE(running(pistol));
}

TEST_F(ReloadAnimators, ASecondRifleReloadWhileOneRunsChangesNothing) {
    AK47& rifle = gun<AK47, AK74_M4_8loadBulls>("AK-74");
    frames60(1);
    // Far below the full 30, so the count checked at the end proves that the first reload ran
    // through to its refill.
    rifle.bulletsCount = 3;
    rifle.Load();
    frames60(30);
    const float rising = magazineY(rifle);
    rifle.Load();
    frames60(1);
    EXPECT_GT(magazineY(rifle), rising) << "still on its way home";
    frames60(30);
    EXPECT_FALSE(running(rifle));
    EXPECT_EQ(rifle.bulletsCount, 30);
}

TEST_F(ReloadAnimators, TheMachineGunMagazineTurnsPerFrameTickAndEndsSquare) {
    struct Case {
        float frame;
        float turned; // [Units: deg] about z after 0.2 s of dropping
    };
    // Both cases come to 10 degrees a tick: 0.2 s is 12 ticks at 60 per second, giving -120, but 6
    // ticks at 30 per second, giving -60.
    for (const Case c : {Case{1.0f / 60, -120}, Case{1.0f / 30, -60}}) {
        M249& mg = gun<M249, M249LoadBulls>("M249 " + std::to_string(c.frame));
        engine.frame(c.frame);
        mg.Load();
        // Adding 0.5 rounds to the nearest tick; a quotient just under 12 would otherwise be cut
        // to 11.
        for (int i = 0; i < static_cast<int>(0.2f / c.frame + 0.5f); ++i)
            engine.frame(c.frame);
        nf::Transform& magazine = mg.getComponent<magazineLoader>()->mag->transform();
        EXPECT_NEAR(nf::angleBetween(magazine.localRotation(), nf::eulerToQuat({0, 0, c.turned})),
                    0, 0.5f)
            << "frame " << c.frame;
        // The cap of 120 frames ends the loop even if the reload never does, and the check below
        // then fails instead of the test hanging.
        for (int i = 0; i < 120 && running(mg); ++i)
            engine.frame(c.frame);
        EXPECT_FALSE(running(mg));
        EXPECT_NEAR(nf::angleBetween(magazine.localRotation(), nf::kIdentityRotation), 0, 1e-3f);
        EXPECT_EQ(mg.bulletsCount, mg.SAVEnumOfBulls);
        // Both passes share one scene, so this gun is put away before the next is built.
        mg.gameObject().setActive(false);
    }
}

TEST_F(ReloadAnimators, ThePistolSlideSnapsBackOnAShotAndIsHomeBeforeTheNext) {
    M1911& pistol = gun<M1911, M1911Loadbulls>("Glock-17");
    nf::GameObject& slide = object("Slide", {0, 0, 0}, &pistol.gameObject());
    auto& mover = pistol.gameObject().addComponent<M1911_M249MoveSlide>();
    mover.part = &slide;
    slide.transform().setLocalPosition({0, 0.008086923f, -0.1387274f});
    pistol.M1911_M249 = &mover;
    frames60(1);
    hold(1);
    EXPECT_TRUE(mover.needToSlide);
    EXPECT_GT(slide.transform().localPosition().z, -0.1387274f) << "it moved back";
    // One frame at that speed covers about 0.13 m, more than the whole stroke, so the slide must
    // be stopped exactly at its rest position for the equality below to hold.
    frames60(3); // 8 m/s over about 0.09 m each way
    EXPECT_FALSE(mover.needToSlide);
    EXPECT_FLOAT_EQ(slide.transform().localPosition().z, -0.1387274f);
}

} // namespace

namespace {

TEST_F(ReloadAnimators, TheReloadButtonReloadsOnlyAMagazineThatIsNotFull) {
    AK47& rifle = gun<AK47, AK74_M4_8loadBulls>("AK-74");
    auto& button = object("ReloadButton", {0, -100, 0}).addComponent<ReloadButton>();
    frames60(1);
    button.onPointerDown(nf::PointerEvent{});
    EXPECT_FALSE(running(rifle)) << "a full magazine";
    hold(1);
    button.onPointerDown(nf::PointerEvent{});
    EXPECT_TRUE(running(rifle));
    // This flag belongs to the gun and is separate from the loader's needToLoad, which is true at
    // this point.
    EXPECT_FALSE(rifle.needToLoadGun) << "a manual reload leaves the gun firing";
    // About 0.22 s of fire with the magazine moving; one shot came from the earlier hold, so this
    // one adds exactly one.
    hold(13);
    EXPECT_EQ(rifle.shotsFired, 2);
    frames60(60);
    // Two shots leave 28; adding just the one round missing at the press would give 29.
    EXPECT_EQ(rifle.bulletsCount, 30) << "refilled to full whatever was fired meanwhile";
}

} // namespace
