/*
 * Loads the save record into this component's fields and hands the whole component to the save
 * system on each sensitivity change, so values without a control here are carried along. start()
 * has to fill those fields before a slider change saves them, or the defaults would replace the
 * player's money and guns. The graphics level goes a separate way, through the preferences store,
 * and does not touch the record.
 */
#include "player/menus/SettingsMenu.h"

#include "ads/adsMonetization.h"
#include "persistence/save_system.h"
#include "platform/reflect/registry.h"
#include "platform/render/quality_settings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progress/stored_sensitivity.h"

#include <cstdio>

namespace {

// Shows `value` with three decimals ("0.350").
void showValue(const nf::Ref<nf::Text>& text, float value) {
    if (!text)
        return;
    char buffer[32];
    // A large float can have up to 39 digits before the point, more than the buffer holds;
    // snprintf then cuts the text to 31 characters.
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
    text->setText(buffer);
}

} // namespace

void SettingsMenu::applyStoredQuality() {
    const nf::Preferences& prefs = nf::preferences();
    // Without a stored key the current level stays as it is, instead of being switched to whatever
    // getInt() gives for a missing key.
    if (prefs.hasKey(kQualityKey))
        nf::QualitySettings::setQualityLevel(prefs.getInt(kQualityKey), true);
}

void SettingsMenu::awake() {
    applyStoredQuality();
}

void SettingsMenu::start() {
    if (settingsPanel)
        settingsPanel->setActive(false);
    const auto record = saveSystem::loadPlayer();
    if (!record) {
        // With no record yet, one is created from the field defaults: sensitivities 0.35 and 0.3,
        // money 0 and no gun array. The sliders and labels keep what the scene gave them.
        saveSystem::savePlayer(*this);
        return;
    }
    money = record->money;
    gunToUse = record->GunToUse;
    gunsIHave = record->gunsIHave;
    higherKills = record->higherKills;
    // A value that is no number would be shown as "nan" and written back with the next change.
    shotSensitivity = progress::finiteSensitivity(record->shotSensitivity);
    touchfieldSensitivity = progress::finiteSensitivity(record->touchfieldSensitivity);
    showValue(shotSensitivityCount, shotSensitivity);
    showValue(touchFieldSensitivityCount, touchfieldSensitivity);
    // Without notifying: showing the stored values is no change to write back.
    if (shotSlider)
        shotSlider->setValueWithoutNotify(shotSensitivity);
    if (touchfiledSlider)
        touchfiledSlider->setValueWithoutNotify(touchfieldSensitivity);
}

void SettingsMenu::settingsButton() {
    // The record is read only to see that one exists; its values are not taken over, so the panel
    // keeps working with those from start().
    if (!saveSystem::loadPlayer())
        return;
    if (settingsPanel)
        settingsPanel->setActive(true);
    // Set without notifying, so that opening the panel does not run setQuality() and store a level
    // the player never picked.
    if (dropdown)
        dropdown->setValueWithoutNotify(nf::QualitySettings::qualityLevel());
    if (adsMonetization* ads = adsMonetization::mon)
        ads->randomAd();
}

void SettingsMenu::exitSettingsPanel() {
    if (settingsPanel)
        settingsPanel->setActive(false);
}

void SettingsMenu::changeShotSensitivity(float count) {
    // The field is set before the save, because savePlayer() is given the component itself and
    // would otherwise write the previous sensitivity.
    shotSensitivity = count;
    showValue(shotSensitivityCount, count);
    saveSystem::savePlayer(*this);
}

void SettingsMenu::changeTouchfieldSensitivity(float count) {
    touchfieldSensitivity = count;
    showValue(touchFieldSensitivityCount, count);
    saveSystem::savePlayer(*this);
}

void SettingsMenu::setQuality(int qualityIndex) {
    nf::QualitySettings::setQualityLevel(qualityIndex, true);
    // The level switched to: an index out of range is taken as the nearest level.
    nf::preferences().setInt(kQualityKey, nf::QualitySettings::qualityLevel());
}

NF_COMPONENT(SettingsMenu) {
    t.field("dropdown", &SettingsMenu::dropdown);
    t.field("settingsPanel", &SettingsMenu::settingsPanel);
    t.field("shotSensitivityCount", &SettingsMenu::shotSensitivityCount);
    t.field("touchFieldSensitivityCount", &SettingsMenu::touchFieldSensitivityCount);
    t.field("shotSlider", &SettingsMenu::shotSlider);
    t.field("touchfiledSlider", &SettingsMenu::touchfiledSlider);
    t.method("settingsButton", &SettingsMenu::settingsButton);
    t.method("exitSettingsPanel", &SettingsMenu::exitSettingsPanel);
    t.method("changeShotSensitivity", &SettingsMenu::changeShotSensitivity);
    t.method("changeTouchfieldSensitivity", &SettingsMenu::changeTouchfieldSensitivity);
    t.method("setQuality", &SettingsMenu::setQuality);
}
