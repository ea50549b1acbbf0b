/*
 * Drives a fire stick through simulated fingers and checks what it reports after each engine
 * frame. The fixture supplies the engine, canvas and input; a finger change goes to the UI at
 * once, and the following frame lets the stick act on it. Visibility is checked in separate
 * engines, since the stick settles it from the save record when its game starts.
 */
#include "persistence/save_system.h"
#include "platform/app/platform_setup.h"
#include "player/controls/ShotingJoyStick.h"
#include "stick_input_fixture.h"

#include <optional>

namespace player_test {
namespace {

constexpr nf::Vec2 kCentre{1600, 300}; // [Units: screen px]
constexpr float kHalfWidth = 100;      // [Units: screen px]

class ShotingJoyStickTest : public TouchControlsTest {
protected:
    // Declared before `stick`, which is added to it; members are built in this order.
    nf::GameObject& base = stickBase("FireStick", kCentre, kHalfWidth);
    ShotingJoyStick& stick = base.addComponent<ShotingJoyStick>();
};

TEST_F(ShotingJoyStickTest, HidesItselfFromTheStartWithTheRocketLauncherInUse) {
    struct Case {
        std::optional<int> gunInUse; // none: no save record
        float scale;
    };
    for (const Case& c : {Case{std::nullopt, 1}, Case{0, 1}, Case{5, 1}, Case{6, 0}}) {
        nf::Engine game{
            nf::platformSetup()}; // a fresh game world, with input of its own, for each record
        nf::GameObject& canvasObject = game.scene().createObject("Canvas");
        canvasObject.addComponent<nf::Canvas>();
        nf::GameObject& stickObject =
            game.scene().createObject("FireStick", &canvasObject.transform());
        stickObject.addComponent<nf::RectTransform>();
        stickObject.addComponent<nf::Image>();
        stickObject.addComponent<ShotingJoyStick>();
        // The data directory is shared by the cases, so the previous record goes first. The stick
        // reads the record in the first frame, so the file must be settled before it.
        std::filesystem::remove(saveSystem::savePath());
        if (c.gunInUse)
            saveSystem::savePlayer(PlayerDATA(70, nullptr, *c.gunInUse, 0, 1, 1), false);
        game.frame(kFrame);
        EXPECT_EQ(stickObject.transform().localScale(), nf::Vec3(c.scale))
            << "gun in use " << c.gunInUse.value_or(-1);
    }
}

TEST_F(ShotingJoyStickTest, ReadsLikeTheMovementStickWhileHeldAndZeroAfterRelease) {
    frame();
    fingerDown(2, kCentre + nf::Vec2{-10, 0});
    frame();
    EXPECT_TRUE(stick.Pressed);
    // 10 px is a tenth of the half width yet reads as 0.4, so the axis isn't the plain offset over
    // the half width.
    EXPECT_NEAR(stick.AxisNormalized().x, -0.4f, 1e-5f);
    fingerMove(2, kCentre + nf::Vec2{0, -500});
    frame();
    EXPECT_NEAR(stick.AxisNormalized().y, -1, 1e-5f);
    // The finger is 500 px away, but the knob stops 100 px from the centre, at y = 200.
    EXPECT_NEAR(knobOf(base).center().y, kCentre.y - kHalfWidth, 1e-3f);
    fingerUp(2, kCentre + nf::Vec2{0, -500});
    frame();
    EXPECT_FALSE(stick.Pressed);
    EXPECT_EQ(stick.AxisNormalized(), nf::Vec2(0));
}

} // namespace
} // namespace player_test
