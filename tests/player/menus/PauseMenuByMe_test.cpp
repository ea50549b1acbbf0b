/*
 * Checks the pause menu twice: wired by hand in a fixture, and bound to buttons in scene JSON. The
 * fixture puts a scripted ad service, silent sounds and a recording scene source around the menu,
 * so tests can read back which ads were shown and which scenes were loaded. Pausing and resuming
 * are checked as a pair through time scale, master volume and the visibility of panels, touch
 * field and driving controls.
 */
#include "ads/adsMonetization.h"
#include "ads/scripted_ad_service.h"
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "player/menus/PauseMenuByMe.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace player_test {
namespace {

constexpr float kFrame = 0.02f; // [Units: s]

class PauseMenuByMeTest : public ::testing::Test {
protected:
    PauseMenuByMeTest() {
        // The service is handed over to setAdService below, so the raw pointer has to be taken
        // before the move. The fixture uses it afterwards to read what was shown, without owning
        // it.
        auto service = std::make_unique<nf::test::ScriptedAdService>();
        ads = service.get();
        ads->setReady("Android_Interstitial");
        ads->setReady("Android_Banner");
        nf::setAdService(std::move(service));
        // The references are set before the first frame at the end of this constructor, so the
        // menu has them when it first runs.
        menu.touchFiled = &touchField;
        menu.pauseManu = &pausePanel;
        menu.loadingPanel = &loadingPanel;
        menu.carCanvas = &carCanvas;
        menu.clickAudio = &sound("Click");
        menu.backgroundAudio = &sound("Background");
        // Records the requested build index and creates nothing, so a test can check a scene
        // change without having the real scene.
        engine.setSceneSource([this](int index, nf::Scene&) { loaded.push_back(index); });
        engine.frame(kFrame);
    }
    nf::AudioSource& sound(const char* name) {
        auto& source = engine.scene().createObject(name).addComponent<nf::AudioSource>();
        source.clip = std::make_shared<nf::AudioClip>(name, 1, std::vector<float>(44100, 0.f));
        // With this off, a background sound found playing after a resume was started by the menu
        // and not by the scene.
        source.playOnAwake = false;
        return source;
    }

    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    // The constructor body fills this in; the null here is only its value until then.
    nf::test::ScriptedAdService* ads = nullptr;
    adsMonetization& monetization =
        engine.scene().createObject("Ads").addComponent<adsMonetization>();
    nf::GameObject& touchField = engine.scene().createObject("TouchField");
    nf::GameObject& pausePanel = engine.scene().createObject("PauseMenu");
    nf::GameObject& loadingPanel = engine.scene().createObject("Loading");
    nf::GameObject& carCanvas = engine.scene().createObject("CarCanvas");
    PauseMenuByMe& menu = engine.scene().createObject("Pause").addComponent<PauseMenuByMe>();
    std::vector<int> loaded; // build indices of the scenes loaded since
};

TEST_F(PauseMenuByMeTest, PauseStopsTimeAndSoundAndShowsAdsResumeUndoesIt) {
    EXPECT_FALSE(pausePanel.activeSelf());
    EXPECT_FALSE(loadingPanel.activeSelf());
    // The canvas is active when created, which the menu takes as driving. Hiding it before the
    // pause makes this the on-foot case, so inCar must stay false and the resume must leave the
    // canvas hidden.
    carCanvas.setActive(false); // on foot
    // Hide calls may already have been made during the fixture's first frame, so the test compares
    // against this count and expects exactly one more from the resume.
    const int hiddenBefore = ads->hideBannerCalls;

    menu.pause();
    EXPECT_EQ(nf::Time::timeScale(), 0);
    EXPECT_EQ(nf::AudioSettings::masterVolume(), 0);
    EXPECT_TRUE(pausePanel.activeSelf());
    EXPECT_FALSE(touchField.activeSelf());
    EXPECT_EQ(ads->shown, std::vector<std::string>{"Android_Interstitial"});
    EXPECT_EQ(ads->bannersShown.back(), ""); // the banner again, if one has loaded
    EXPECT_FALSE(menu.inCar);

    menu.resume();
    engine.frame(kFrame);
    EXPECT_EQ(nf::Time::timeScale(), 1);
    EXPECT_EQ(nf::AudioSettings::masterVolume(), 1);
    EXPECT_EQ(ads->hideBannerCalls, hiddenBefore + 1);
    EXPECT_FALSE(pausePanel.activeSelf());
    EXPECT_TRUE(touchField.activeSelf());
    EXPECT_TRUE(menu.backgroundAudio->loop);
    EXPECT_TRUE(menu.backgroundAudio->isPlaying());
    // Resume brings the driving controls back only when the pause was what hid them.
    EXPECT_FALSE(carCanvas.activeSelf()); // still on foot
}

TEST_F(PauseMenuByMeTest, DrivingControlsHiddenByPauseComeBackOnlyOnTheFirstResume) {
    // The canvas is still active here, so pause hides it and remembers that in inCar.
    menu.pause(); // while driving
    EXPECT_FALSE(carCanvas.activeSelf());
    EXPECT_TRUE(menu.inCar);
    menu.resume();
    EXPECT_TRUE(carCanvas.activeSelf());
    EXPECT_FALSE(menu.inCar);

    // The first resume cleared inCar. Were the flag left set, this second resume, with no pause
    // before it, would show driving controls to a player on foot.
    carCanvas.setActive(false); // left the car
    menu.resume();
    EXPECT_FALSE(carCanvas.activeSelf());
}

TEST_F(PauseMenuByMeTest, LobbyAndRestartShowTheLoadingPanelAndLoadTheirScene) {
    menu.pause();
    menu.lobby();
    EXPECT_TRUE(loadingPanel.activeSelf());
    EXPECT_FALSE(pausePanel.activeSelf());
    // The pause had set the scale to 0, so lobby has to restore it as well as request the scene.
    EXPECT_EQ(nf::Time::timeScale(), 1);
    // The recorded scene is checked only after a frame has run, so a load carried out during the
    // frame is counted too.
    engine.frame(kFrame);
    EXPECT_EQ(loaded, std::vector<int>{PauseMenuByMe::kLobbyScene});
}

TEST_F(PauseMenuByMeTest, RestartLoadsTheGameWorld) {
    // Called without a pause first, so restart must work from normal play too.
    menu.restart();
    EXPECT_TRUE(loadingPanel.activeSelf());
    engine.frame(kFrame);
    EXPECT_EQ(loaded, std::vector<int>{PauseMenuByMe::kGameScene});
}

// The menu as a scene file places it, its operations bound to buttons.
TEST(PauseMenuByMeSceneTest, ButtonsBoundInTheSceneFilePauseAndResume) {
    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    // The references and button targets are paths from the root, such as HUD/Menu, and the methods
    // are bound by name, so renaming an object or a method breaks the binding. No object here
    // carries adsMonetization, so the clicks also cover a menu in a scene without that component.
    nf::loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
      {"name": "HUD", "children": [
        {"name": "TouchField"}, {"name": "PauseMenu"}, {"name": "Loading"}, {"name": "CarCanvas"},
        {"name": "Click", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "Music", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "Menu", "components": [{"type": "PauseMenuByMe",
           "touchFiled": "HUD/TouchField", "pauseManu": "HUD/PauseMenu",
           "backgroundAudio": "HUD/Music", "loadingPanel": "HUD/Loading",
           "clickAudio": "HUD/Click", "carCanvas": "HUD/CarCanvas"}]},
        {"name": "PauseButton", "components": [{"type": "Button", "onClick": [
           {"target": "HUD/Menu", "component": "PauseMenuByMe", "method": "pause"}]}]},
        {"name": "ResumeButton", "components": [{"type": "Button", "onClick": [
           {"target": "HUD/Menu", "component": "PauseMenuByMe", "method": "resume"}]}]},
        {"name": "RestartButton", "components": [{"type": "Button", "onClick": [
           {"target": "HUD/Menu", "component": "PauseMenuByMe", "method": "restart"}]}]},
        {"name": "LobbyButton", "components": [{"type": "Button", "onClick": [
           {"target": "HUD/Menu", "component": "PauseMenuByMe", "method": "lobby"}]}]}]}
    ]})"),
                      "pause");
    // One frame before the first click, so that the components have started.
    engine.frame(kFrame);
    nf::Scene& scene = engine.scene();
    scene.findPath("HUD/PauseButton")->getComponent<nf::Button>()->click();
    EXPECT_EQ(nf::Time::timeScale(), 0);
    EXPECT_TRUE(scene.findPath("HUD/PauseMenu")->activeSelf());
    // The canvas is active in the scene file, so this pause counts as driving and the resume below
    // must show it again.
    EXPECT_FALSE(scene.findPath("HUD/CarCanvas")->activeSelf());
    scene.findPath("HUD/ResumeButton")->getComponent<nf::Button>()->click();
    EXPECT_EQ(nf::Time::timeScale(), 1);
    EXPECT_TRUE(scene.findPath("HUD/CarCanvas")->activeSelf());
    // Leaves the volume at 1 even if the resume click failed to restore it.
    nf::AudioSettings::setMasterVolume(1);
}

} // namespace
} // namespace player_test
