// The game world as a player meets it: its own pause, death and settings controls, and its
// pick-ups, pressed and walked onto through the shipped scene.
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "platform/app/platform_setup.h"
#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/engine.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "player/Controllers.h"
#include "player/hud/SimpleCollectibleScript.h"
#include "player/menus/FpsCounter.h"
#include "shipped_run.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using nf::test::kScenes;
using WorldControls = nf::test::ShippedRun;

// Where the player stands when the world starts, and how far a full stick walks it in 4 s.
constexpr float kStartZ = -300;
// The four seconds are 240 frames of 1/60 s, so a walk from z = -300 should end at z = -280.
constexpr float kFourSecondsForward = 4 * 5; // [Units: m] 5 m/s forward speed
// The pause button in a 1280 x 720 window: top centre, 40 px below the top edge.
constexpr const char* kPauseButtonTap = "640 680";

// Escape goes down at frame 20 and again at frame 40, so the world has been paused and resumed
// before W is pressed at 60. W is held for 240 frames, and the last 20 frames of the run let the
// body come to rest before its position is read.
TEST_F(WorldControls, EscapeTwiceResumesAndTheBodyWalksForward) {
    const std::string out =
        run({"--scene", "1", "--frames", "320", "--watch", "thePlayer", "--watch", "PauseMenu",
             "--play",
             recording("esc.rec", "20 key-down Escape\n21 key-up Escape\n40 key-down Escape\n"
                                  "41 key-up Escape\n60 key-down W\n300 key-up W\n")});
    ASSERT_EQ(exitCode, 0);
    const auto body = watched(out, "thePlayer");
    ASSERT_TRUE(body) << out;
    EXPECT_NEAR(body->x, -35, 0.01);
    // The tolerance of 0.5 m is a tenth of a second of walking, about 6 frames, which leaves room
    // for starting and stopping but not for a walk cut short by a pause.
    EXPECT_NEAR(body->z, kStartZ + kFourSecondsForward, 0.5) << out;
    EXPECT_FALSE(watched(out, "PauseMenu")) << "the pause menu is still shown";
}

// The stick is pushed for frames 10 to 110 and again for 160 to 300, together the same 240 frames
// as the keyboard walk. If the menu focus landed on restart, only the second walk would count: 140
// frames are about 11.7 m, so the body would end near z = -288.3 and not near -280.
TEST_F(WorldControls, APadPausesResumesThroughTheMenuFocusAndWalksTheBodyForward) {
    const std::string out =
        run({"--scene", "1", "--frames", "320", "--watch", "thePlayer", "--watch", "PauseMenu",
             "--play",
             recording("pad.rec", "10 pad-added 1\n10 pad-axis 1 lefty 1\n110 pad-axis 1 lefty 0\n"
                                  "120 pad-down 1 start\n121 pad-up 1 start\n"
                                  // Down to restart and back up to resume, then A presses it: a
                                  // restart would lose the first walk.
                                  "130 pad-down 1 dpdown\n131 pad-up 1 dpdown\n"
                                  "132 pad-down 1 dpup\n133 pad-up 1 dpup\n"
                                  "140 pad-down 1 a\n141 pad-up 1 a\n"
                                  "160 pad-axis 1 lefty 1\n300 pad-axis 1 lefty 0\n")});
    ASSERT_EQ(exitCode, 0);
    const auto body = watched(out, "thePlayer");
    ASSERT_TRUE(body) << out;
    EXPECT_NEAR(body->x, -35, 0.01);
    EXPECT_NEAR(body->z, kStartZ + kFourSecondsForward, 0.5) << "two walks of 100 and 140 frames";
    EXPECT_FALSE(watched(out, "PauseMenu")) << "the pause menu is still shown";
}

// Both key events carry frame 20, so the key is already up again by the end of that frame's input.
// Code that asked only whether Escape is held now would miss the press.
TEST_F(WorldControls, AKeyTappedBetweenTwoFramesStillPauses) {
    const std::string out = run(
        {"--scene", "1", "--frames", "200", "--watch", "thePlayer", "--watch", "PauseMenu",
         "--play", recording("tap.rec", "20 key-down Escape\n20 key-up Escape\n60 key-down W\n")});
    ASSERT_EQ(exitCode, 0);
    EXPECT_TRUE(watched(out, "PauseMenu")) << out;
    const auto body = watched(out, "thePlayer");
    ASSERT_TRUE(body) << out;
    // W stays down from frame 60 to the end of the run at 200, which would carry an unpaused body
    // about 11.7 m. The 1 cm tolerance therefore tells a paused body from one that took even a
    // single step of 5/60 m.
    EXPECT_NEAR(body->z, kStartZ, 0.01) << "a paused body walked";
}

// The same death is played twice, once left alone and once with keys and taps after it, and the
// two end positions are compared. The untouched run is the yardstick because the place where a
// dead body ends up need not be the place where it started.
TEST_F(WorldControls, AfterDeathNeitherEscapeNorThePauseButtonBringsTheBodyBack) {
    const std::vector<std::string> die{
        "--scene", "1",         "--frames",
        "320",     "--call",    "30:thePlayer:Controllers.TakeDamage=250",
        "--watch", "thePlayer", "--watch",
        "DieMenu", "--watch",   "PauseMenu"};
    const std::string still = run(die);
    ASSERT_EQ(exitCode, 0);
    // A copy, so that the second run has the same scene, frame count, damage call and watched
    // objects, and differs only in the recording added to it.
    std::vector<std::string> pressing = die;
    // This has to be a std::string: the script below is joined with +, which does not work between
    // a string literal and a plain const char pointer.
    const std::string tap = kPauseButtonTap;
    // The presses start at frame 50, 20 frames after the damage. Escape, the pause button and
    // Escape again each get a chance to bring the game back, and only then is W held, for 220
    // frames, enough for a live body to walk about 18 m.
    pressing.insert(pressing.end(),
                    {"--play", recording("dead.rec", "50 key-down Escape\n51 key-up Escape\n"
                                                     "60 finger-down 1 " +
                                                         tap +
                                                         "\n"
                                                         "62 finger-up 1 " +
                                                         tap +
                                                         "\n"
                                                         "70 key-down Escape\n71 key-up Escape\n"
                                                         "80 key-down W\n300 key-up W\n")});
    const std::string pressed = run(pressing);
    ASSERT_EQ(exitCode, 0);
    const auto died = watched(still, "thePlayer");
    const auto after = watched(pressed, "thePlayer");
    ASSERT_TRUE(died && after) << pressed;
    // The positions must be equal without tolerance, which works because both runs go through the
    // same number of frames from the same start.
    EXPECT_EQ(*after, *died) << "the dead body moved";
    EXPECT_TRUE(watched(pressed, "DieMenu")) << "the death menu went away";
    EXPECT_FALSE(watched(pressed, "PauseMenu")) << "the pause menu opened over the death menu";
}

TEST_F(WorldControls, CCrouchesTheBodyWhichWalksAtHalfPaceAndCStandsItUpAgain) {
    const std::string walk = "40 key-down W\n100 key-up W\n"; // a second: 5 m standing
    // Plays one script and returns where the body and the camera ended. The checks inside are
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this lambda
    // returns a pair; value_or then keeps a missing object from being read through an empty
    // optional.
    auto play = [&](const std::string& events) {
        const std::string out =
            run({"--scene", "1", "--frames", "140", "--watch", "thePlayer", "--watch",
                 "Main Camera", "--play", recording("crouch.rec", events)});
        EXPECT_EQ(exitCode, 0);
        const auto body = watched(out, "thePlayer");
        const auto view = watched(out, "Main Camera");
        EXPECT_TRUE(body && view) << out;
        return std::make_pair(body.value_or(nf::Vec3(0)), view.value_or(nf::Vec3(0)));
    };
    const auto [standingBody, standingView] = play(walk);
    // C comes 20 frames before W, so the body is already down when the walk begins, and the whole
    // second is walked at the crouched pace.
    const auto [crouchedBody, crouchedView] = play("20 key-down C\n21 key-up C\n" + walk);
    // The second C comes at frame 110, after the walk has ended at 100, and leaves 30 frames to
    // rise before the view is read at 140.
    const auto [stoodBody, stoodView] =
        play("20 key-down C\n21 key-up C\n" + walk + "110 key-down C\n111 key-up C\n");

    EXPECT_NEAR(standingBody.z, kStartZ + 5, 0.1);
    EXPECT_NEAR(crouchedBody.z, kStartZ + 2.5f, 0.1) << "half the pace";
    // The 1 m ball is 0.6 m crouched, its centre 0.2 m lower; the view 0.3 m over it, not 0.6.
    EXPECT_NEAR(standingView.y - crouchedView.y, 0.2f + 0.3f, 0.02f);
    // A ball resting on the ground has its centre at half its height: 0.5 m standing and 0.3 m
    // crouched, hence the 0.2 m.
    EXPECT_NEAR(standingBody.y - crouchedBody.y, 0.2f, 0.02f);
    EXPECT_NEAR(stoodView.y, standingView.y, 0.02f) << "C again stands up";
}

// With the mouse captured its pointer is hidden: a click over the crouch button fires, as
// anywhere else, and the body stays standing.
TEST_F(WorldControls, ACapturedClickOverTheCrouchButtonFires) {
    const std::string out =
        run({"--scene", "1", "--frames", "60", "--stats", "--watch", "Main Camera", "--play",
             recording("click.rec", "10 mouse-move 1220 407 0 0\n20 mouse-down 1 1220 407\n"
                                    "30 mouse-up 1 1220 407\n")});
    ASSERT_EQ(exitCode, 0);
    // The colon and comma around the zero make this match a count of exactly 0; a count such as 10
    // does not contain the text.
    EXPECT_EQ(out.find("\"shots\":0,"), std::string::npos) << out;
    const auto view = watched(out, "Main Camera");
    ASSERT_TRUE(view) << out;
    // Crouching lowers the view by 0.5 m, to about 1.19 m, so a limit of 1.6 m clearly separates
    // the two postures.
    EXPECT_GT(view->y, 1.6f) << "standing, the view is at 1.69 m";
}

// Only a damaged or hand-edited save file holds such a sensitivity: it reads as one never set.
TEST_F(WorldControls, ASaveFileWithSensitivitiesThatAreNoNumberPlaysAndIsMended) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const float damaged : {std::numeric_limits<float>::quiet_NaN(), kInfinity, -kInfinity}) {
        // The file is written anew for each damaged value, since the run before it has replaced
        // the damaged one with a mended one.
        const auto file = dataDir / "player.dG6Bdq";
        const auto bytes =
            writePlayerRecord(PlayerDATA(70, std::make_shared<std::vector<std::int32_t>>(7, 0), 0,
                                         0, damaged, damaged),
                              "NightfallStrike");
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // flushed and closed before the game opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // The mouse moves before the walk, so a sensitivity that is no number would have the
        // chance to spread from the view into the walking direction and the body's position.
        const std::string out = run(
            {"--scene", "1", "--frames", "120", "--watch", "thePlayer", "--watch", "CameraRig",
             "--play",
             recording("look.rec", "10 mouse-move 700 400 40 10\n20 key-down W\n80 key-up W\n")});
        ASSERT_EQ(exitCode, 0);
        const auto body = watched(out, "thePlayer");
        ASSERT_TRUE(body) << out;
        // All three coordinates are tested for being finite, because the distance check below
        // would let an infinite z pass.
        EXPECT_TRUE(std::isfinite(body->x) && std::isfinite(body->y) && std::isfinite(body->z))
            << "stored " << damaged << ": " << out;
        // A second of walking covers 5 m, but the mouse has turned the view first, so only 1 m of
        // progress north is asked for.
        EXPECT_GT(body->z, kStartZ + 1) << "stored " << damaged << ": the body walked nowhere";

        // The file itself is read back, which shows that the mended values were stored and not
        // merely used during the run.
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> mended{std::istreambuf_iterator<char>(in), {}};
        const PlayerRead read = readPlayerRecord(mended);
        ASSERT_TRUE(read.record) << read.error;
        EXPECT_EQ(read.record->shotSensitivity, 1) << "stored " << damaged;
        EXPECT_EQ(read.record->touchfieldSensitivity, 1) << "stored " << damaged;
    }
}

TEST_F(WorldControls, AGraphicsLevelPickedInTheSettingsIsThereAtTheNextStart) {
    run({"--scene", "1", "--frames", "40", "--call", "20:HUD:SettingsMenu.setQuality=1"});
    ASSERT_EQ(exitCode, 0);
    // The level must be on disk before the next start reads it, so pending writes are waited for
    // here.
    nf::waitForStoreWriter();

    nf::Engine next{nf::platformSetup()}; // the next start
    // The second start uses the same data directory as the run above, and it is set before the
    // world loads, so that the stored level can be found.
    nf::setDataDirectory(dataDir);
    nf::loadSceneFile(next.scene(), kScenes / "world.json");
    next.frame(1.0f / 60);
    EXPECT_EQ(nf::QualitySettings::qualityLevel(), 1);
    EXPECT_FALSE(nf::QualitySettings::shadowsEnabled()) << "the world switches its shadows off";
    // No frame runs between this click and the check below, so the dropdown has to show the level
    // as soon as the click returns.
    next.scene().findPath("HUD/PauseMenu/Settings")->getComponent<nf::Button>()->click();
    auto* dropdown =
        next.scene().findPath("HUD/SettingsPanel/QualityDropdown")->getComponent<nf::Dropdown>();
    ASSERT_TRUE(dropdown);
    EXPECT_EQ(dropdown->value, 1) << "the settings panel shows the level";
}

// Keeps the shipped world in an engine of the test's own, stepped frame by frame, so a test can
// reach into objects between frames where the recorded runs above see only the final report. No
// frame has run when a test body begins; each test steps the world itself before relying on it.
class WorldScene : public nf::test::ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        nf::loadSceneFile(engine.scene(), kScenes / "world.json");
    }
    // The step is fixed at 1/60 s, so a count stands for game time whatever the speed of the
    // machine: 30 frames are half a second.
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.frame(1.0f / 60);
    }
    // A scattered coin, held by a reference that empties when the coin goes.
    nf::Ref<nf::GameObject> aCoin() {
        nf::Ref<nf::GameObject> coin;
        // The loop does not stop at the first match, so the last coin found is the one returned.
        // With no coin the reference stays empty, which callers must check before using it.
        for (auto* item : engine.scene().findAll<SimpleCollectibleScript>())
            if (item->gameObject().name.starts_with("Coin"))
                coin = &item->gameObject();
        return coin;
    }
    nf::Engine engine{nf::platformSetup()};
};

TEST_F(WorldScene, EachGraphicsOptionSelectsTheLevelItNames) {
    auto* dropdown =
        engine.scene().findPath("HUD/SettingsPanel/QualityDropdown")->getComponent<nf::Dropdown>();
    ASSERT_TRUE(dropdown);
    frames(1);
    // The loop below uses an option's index as its quality level, which holds only if the list has
    // the same names in the same order.
    ASSERT_EQ(dropdown->options, nf::QualitySettings::names());
    // The index is signed because the loop ends when it falls below 0, which an unsigned index
    // never does.
    for (int option = static_cast<int>(dropdown->options.size()) - 1; option >= 0; --option) {
        dropdown->setValue(option);
        EXPECT_EQ(nf::QualitySettings::qualityLevel(), option)
            << dropdown->options[static_cast<std::size_t>(option)];
    }
}

TEST_F(WorldScene, TheSettingsPanelsShowFpsToggleShowsTheFiguresInTheHud) {
    frames(1);
    nf::GameObject* toggle = engine.scene().findPath("HUD/SettingsPanel/ShowFps");
    nf::GameObject* figures = engine.scene().findPath("HUD/FpsLabel");
    ASSERT_TRUE(toggle && figures);
    EXPECT_FALSE(figures->activeSelf());
    toggle->getComponent<nf::Button>()->click();
    EXPECT_TRUE(figures->activeSelf());
    EXPECT_TRUE(engine.scene().findPath("HUD/SettingsPanel/ShowFps/Box/Tick")->activeSelf());
    // The choice must also reach the preferences, looked up by the counter's own key constant so
    // that the test follows the key if it changes.
    EXPECT_EQ(nf::preferences().getInt(FpsCounter::kPreferenceKey), 1);
}

TEST_F(WorldScene, WalkingOntoAPickUpShowsItsEffect) {
    frames(5);
    const nf::Ref<nf::GameObject> coin = aCoin(); // a taken coin may be gone already
    ASSERT_TRUE(coin) << "no coin was scattered";
    nf::GameObject* player = engine.scene().find("thePlayer");
    ASSERT_TRUE(player);
    // The body is put straight onto the coin, and the ten frames that follow give the world time
    // to notice the contact.
    player->transform().setPosition(coin->transform().position());
    frames(10);
    // A taken coin may be gone already or only marked for removal; the empty reference is tested
    // first so that it is never followed.
    ASSERT_TRUE(!coin || coin->destroyRequested()) << "the coin was not taken";
    const nf::GameObject* effect = engine.scene().find("Pickup Sparkle(Clone)");
    ASSERT_TRUE(effect) << "no effect is shown where the coin was taken";
    const auto* particles = effect->getComponent<nf::ParticleSystem>();
    ASSERT_TRUE(particles);
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(WorldScene, EPicksUpTheNearestItemWithinReach) {
    frames(5);
    const nf::Ref<nf::GameObject> coin = aCoin();
    ASSERT_TRUE(coin) << "no coin was scattered";
    nf::GameObject* player = engine.scene().find("thePlayer");
    ASSERT_TRUE(player);
    // 2 m from it, out of touch (its 1.2 m trigger), within the 3 m reach; held there as the
    // body is where a walk stopped.
    const nf::Vec3 beside = coin->transform().position() + nf::Vec3(-2, -0.4f, 0);
    player->transform().setPosition(beside);
    player->getComponent<Controllers>()->saveTransform = beside;
    // Half a second without a key press lets the body settle and shows that standing this near
    // does not take the coin.
    frames(30);
    ASSERT_TRUE(coin && !coin->destroyRequested()) << "the coin was taken without E";
    // The distance is measured again from where the body really stands, so a fall out of reach is
    // reported as such and not as a failure of E.
    const nf::Vec3 standing = player->transform().position();
    ASSERT_LT(glm::distance(standing, coin->transform().position()), 3)
        << "it fell out of reach: " << standing.y << " under the coin at "
        << coin->transform().position().y;
    // Press and release each get a frame of their own. The input frame is begun before its event
    // is applied, and the engine steps after that, so the world sees the press first and the
    // release one frame later.
    for (const auto kind : {nf::InputEvent::Kind::KeyDown, nf::InputEvent::Kind::KeyUp}) {
        nf::Input::beginFrame();
        nf::Input::apply({.kind = kind, .key = nf::Key::E});
        frames(1);
    }
    // One more frame leaves time for the removal asked for by the key press to be carried out.
    frames(1);
    EXPECT_TRUE(!coin || coin->destroyRequested()) << "E did not take the coin";
    EXPECT_GE(nf::preferences().getInt("coins"), 100) << "the coin paid nothing";
}

} // namespace
