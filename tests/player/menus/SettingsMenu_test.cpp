/*
 * Tests the settings panel against its two stores: the save record, which holds the sensitivities
 * beside money, guns and kills, and the preferences, which hold the graphics level. The fixture
 * loads the panel from scene JSON, so slider and drop-down changes reach SettingsMenu through the
 * same bindings a scene file gives it. Tests usually prepare a record, run the first frame to
 * start the panel, change a control and read the stores back. Loading and starting are separate
 * steps because the graphics level is applied at load and the sensitivities at start.
 */
#include "ads/adsMonetization.h"
#include "persistence/save_system.h"
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/write_behind.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "player/menus/SettingsMenu.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace player_test {
namespace {

constexpr float kFrame = 0.02f; // [Units: s]

// The settings panel as a scene file places it: sliders and the drop-down bound to its methods.
const char* const kSettingsScene = R"({"objects": [
  {"name": "Settings", "components": [{"type": "SettingsMenu",
     "dropdown": "Quality", "settingsPanel": "Panel",
     "shotSensitivityCount": "ShotCount", "touchFieldSensitivityCount": "LookCount",
     "shotSlider": "ShotSlider", "touchfiledSlider": "LookSlider"}]},
  {"name": "Panel"},
  {"name": "ShotCount", "components": [{"type": "Text"}]},
  {"name": "LookCount", "components": [{"type": "Text"}]},
  {"name": "ShotSlider", "components": [{"type": "Slider", "minValue": 0.1, "maxValue": 2,
     "onValueChanged": [{"target": "Settings", "component": "SettingsMenu",
                         "method": "changeShotSensitivity"}]}]},
  {"name": "LookSlider", "components": [{"type": "Slider", "minValue": 0.1, "maxValue": 2,
     "onValueChanged": [{"target": "Settings", "component": "SettingsMenu",
                         "method": "changeTouchfieldSensitivity"}]}]},
  {"name": "Quality", "components": [{"type": "Dropdown",
     "options": ["Very Low", "Low", "Medium", "High", "Very High", "Ultra"],
     "onValueChanged": [{"target": "Settings", "component": "SettingsMenu",
                         "method": "setQuality"}]}]},
  {"name": "OpenButton", "components": [{"type": "Button", "onClick": [
     {"target": "Settings", "component": "SettingsMenu", "method": "settingsButton"}]}]},
  {"name": "CloseButton", "components": [{"type": "Button", "onClick": [
     {"target": "Settings", "component": "SettingsMenu", "method": "exitSettingsPanel"}]}]}
]})";

class SettingsMenuTest : public ::testing::Test {
protected:
    // Loads the scene but runs no frame, so a test can still write the record that the panel will
    // find at its start.
    SettingsMenuTest() {
        nf::loadSceneJson(engine.scene(), nlohmann::json::parse(kSettingsScene), "settings");
    }

    // The first frame starts the menu, which reads the record or, if there is none, writes one
    // with defaults. Records meant to be found at start must be saved before this call.
    void startPanel() { engine.frame(kFrame); }
    // Neither the lookup nor the component is checked for null, so the name and type must match an
    // entry of the scene above.
    template <class T> T& at(const char* name) {
        return *engine.scene().find(name)->getComponent<T>();
    }
    nf::GameObject& panel() { return *engine.scene().findPath("Panel"); }
    SettingsMenu& menu() { return at<SettingsMenu>("Settings"); }
    // Reads the record afresh on each call, so it shows what was stored and not what the menu
    // holds in memory. ADD_FAILURE does not end the test, so a missing record yields one filled
    // with -1, which matches none of the values expected here and avoids reading an empty
    // optional.
    static PlayerDATA saved() {
        auto record = saveSystem::loadPlayer();
        if (!record)
            ADD_FAILURE() << "no save record";
        return record.value_or(PlayerDATA(-1, nullptr, -1, -1, -1, -1));
    }

    // Declared before the engine, so it exists before the engine is built and outlives it.
    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
};

TEST_F(SettingsMenuTest, FirstStartWithoutARecordWritesItsDefaultsAfterThePath) {
    // Capturing has to begin before the start, because the path is logged during that frame.
    nf::LogCapture log;
    startPanel();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_TRUE(log.has(saveSystem::savePath()));
    const PlayerDATA record = saved();
    EXPECT_EQ(record.money, 0);
    EXPECT_EQ(record.gunsIHave, nullptr);
    EXPECT_EQ(record.GunToUse, 0);
    EXPECT_EQ(record.higherKills, 0);
    EXPECT_FLOAT_EQ(record.shotSensitivity, 0.35f);
    EXPECT_FLOAT_EQ(record.touchfieldSensitivity, 0.3f);
}

TEST_F(SettingsMenuTest, StartShowsTheStoredSensitivitiesWithoutWriting) {
    auto guns = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 0, 1});
    saveSystem::savePlayer(PlayerDATA(500, guns, 2, 12, 0.8f, 0.6f), false);
    // Begins after the save above, so only what the start itself logs is captured.
    nf::LogCapture log;
    startPanel();
    // The first start without a record logs this path, so its absence here shows that the start
    // took the existing record and did not go through that branch.
    EXPECT_FALSE(log.has(saveSystem::savePath()));
    EXPECT_EQ(menu().money, 500);
    EXPECT_EQ(menu().gunToUse, 2);
    // Compares the contents of the two lists; the pointers need not be equal.
    EXPECT_EQ(*menu().gunsIHave, *guns);
    EXPECT_EQ(menu().higherKills, 12);
    EXPECT_EQ(at<nf::Text>("ShotCount").text, "0.800");
    EXPECT_EQ(at<nf::Text>("LookCount").text, "0.600");
    EXPECT_FLOAT_EQ(at<nf::Slider>("ShotSlider").value, 0.8f);
    EXPECT_FLOAT_EQ(at<nf::Slider>("LookSlider").value, 0.6f);
}

TEST_F(SettingsMenuTest, ASliderMoveIsStoredAtOnceAndShownWithThreeDecimals) {
    saveSystem::savePlayer(PlayerDATA(500, nullptr, 2, 12, 0.8f, 0.6f), false);
    startPanel();
    // setValue fires the slider's onValueChanged binding, which runs changeTouchfieldSensitivity.
    // No frame runs before the record is read, so the store has to happen inside this call.
    at<nf::Slider>("LookSlider").setValue(0.5f);
    EXPECT_EQ(at<nf::Text>("LookCount").text, "0.500");
    PlayerDATA record = saved();
    EXPECT_FLOAT_EQ(record.touchfieldSensitivity, 0.5f);
    EXPECT_FLOAT_EQ(record.shotSensitivity, 0.8f);
    // The sensitivity is saved as part of the whole record, so the menu must write back the money,
    // gun and kills it loaded; a field it dropped would be lost on any slider move.
    EXPECT_EQ(record.money, 500);
    EXPECT_EQ(record.GunToUse, 2);
    EXPECT_EQ(record.higherKills, 12);

    at<nf::Slider>("ShotSlider").setValue(1.25f);
    EXPECT_EQ(at<nf::Text>("ShotCount").text, "1.250");
    record = saved();
    EXPECT_FLOAT_EQ(record.shotSensitivity, 1.25f);
    // The second move must keep the value stored by the first, not the 0.6 that was loaded at
    // start.
    EXPECT_FLOAT_EQ(record.touchfieldSensitivity, 0.5f);
}

TEST_F(SettingsMenuTest, ASensitivityThatIsNoNumberIsShownAndWrittenBackAsOne) {
    // Only the look sensitivity is damaged; the shot sensitivity beside it is a normal 0.8.
    saveSystem::savePlayer(
        PlayerDATA(500, nullptr, 2, 12, 0.8f, std::numeric_limits<float>::quiet_NaN()), false);
    startPanel();
    EXPECT_EQ(at<nf::Text>("LookCount").text, "1.000");
    // The replacement value 1 lies inside the slider's range of 0.1 to 2, so the slider can show
    // it unchanged.
    EXPECT_FLOAT_EQ(at<nf::Slider>("LookSlider").value, 1);
    // Moving the other slider saves the whole record, so this also shows that the replaced value,
    // not the NaN, is what the menu holds and writes.
    at<nf::Slider>("ShotSlider").setValue(0.5f);
    const PlayerDATA record = saved();
    EXPECT_FLOAT_EQ(record.touchfieldSensitivity, 1) << "the damage was written back";
    EXPECT_FLOAT_EQ(record.shotSensitivity, 0.5f);
}

TEST_F(SettingsMenuTest, PanelOpensOnlyWithARecordOnTheCurrentQualityLevel) {
    startPanel();
    nf::waitForStoreWriter(); // the start's save is on disk, so removing the file removes it
    std::filesystem::remove(saveSystem::savePath());
    // With no record to load, the button leaves the panel closed.
    menu().settingsButton();
    EXPECT_FALSE(panel().activeSelf());

    // Builds a new record from the menu's own fields, which still hold what the start loaded, so
    // the next press finds one.
    saveSystem::savePlayer(menu());
    // Level 4 is set behind the drop-down's back. Opening must copy it into the control, where
    // entry 4, counted from 0, is Very High.
    nf::QualitySettings::setQualityLevel(4);
    menu().settingsButton();
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(at<nf::Dropdown>("Quality").value, 4);
    menu().exitSettingsPanel();
    EXPECT_FALSE(panel().activeSelf());
}

TEST_F(SettingsMenuTest, OpeningThePanelAsksForARandomAd) {
    adsMonetization& ads = engine.scene().createObject("Ads").addComponent<adsMonetization>();
    startPanel();
    // The counter falling from 3 to 2 shows that opening the panel passed one request on, without
    // an ad having to be shown.
    ads.dontTryRandom = 3;
    menu().settingsButton();
    EXPECT_EQ(ads.dontTryRandom, 2);
}

TEST_F(SettingsMenuTest, TheDropDownSwitchesTheQualityLevel) {
    startPanel();
    // The entry's index is the quality level itself: 1 is Low and 5 is Ultra, the last of the six.
    at<nf::Dropdown>("Quality").setValue(1);
    EXPECT_EQ(nf::QualitySettings::qualityLevel(), 1);
    at<nf::Dropdown>("Quality").setValue(5);
    EXPECT_EQ(nf::QualitySettings::qualityLevel(), 5);
}

TEST_F(SettingsMenuTest, ThePickedGraphicsLevelIsStoredAndSwitchedToAtTheNextStart) {
    startPanel();
    at<nf::Dropdown>("Quality").setValue(1);
    EXPECT_EQ(nf::preferences().getInt(SettingsMenu::kQualityKey), 1);

    struct Case {
        std::optional<int> stored; // none: never picked
        std::optional<int> level;  // none: the level a fresh start has
    };
    // Stored levels outside 0 to 5 are taken as the nearest end: 9 becomes 5 and -2 becomes 0.
    // Zero is a case of its own because a stored 0 must not be mistaken for a level never picked.
    for (const Case& c : {Case{1, 1}, Case{5, 5}, Case{0, 0}, Case{std::nullopt, std::nullopt},
                          Case{9, 5}, Case{-2, 0}}) {
        // A new engine for each case stands for a new start of the game.
        nf::Engine next{nf::platformSetup()};
        // Must be read before the scene loads, since loading may change the level. It is the
        // expected result when nothing is stored.
        const int fresh = nf::QualitySettings::qualityLevel();
        if (c.stored)
            nf::preferences().setInt(SettingsMenu::kQualityKey, *c.stored);
        else
            nf::preferences().deleteKey(SettingsMenu::kQualityKey);
        nf::loadSceneJson(next.scene(), nlohmann::json::parse(kSettingsScene), "settings");
        // No frame has run yet, so the stored level has to be applied during loading and not at
        // the menu's start. The -99 only marks a missing value in the failure message.
        EXPECT_EQ(nf::QualitySettings::qualityLevel(), c.level.value_or(fresh))
            << "stored " << c.stored.value_or(-99) << ", as the scene loads";
    }
}

TEST_F(SettingsMenuTest, ALevelPickedOutOfRangeIsStoredAsTheLevelSwitchedTo) {
    startPanel();
    // Calls the method directly, since the drop-down has only six entries. The stored number is
    // compared with the level in force, so storing the raw 42 would fail.
    menu().setQuality(42);
    EXPECT_EQ(nf::preferences().getInt(SettingsMenu::kQualityKey),
              nf::QualitySettings::qualityLevel());
}

} // namespace
} // namespace player_test
