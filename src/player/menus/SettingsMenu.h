#pragma once
// The settings panel: two sensitivity sliders (fire and look) and a graphics-quality drop-down.
// Each sensitivity change is written to the save record at once, with the record's other values
// as they were when the panel started; the look area reads its sensitivity when the game world
// next loads. The panel opens only once a save record exists.
//
// The graphics level picked in the drop-down is kept in the preferences store under
// kQualityKey and switched to again at the next start and whenever the game world loads, before
// any of its components starts (so the world still switches its shadows off as it starts).
#include "platform/scene/component.h"
#include "progress/stored_keys.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nf {
class Dropdown;
class Slider;
class Text;
} // namespace nf

class SettingsMenu : public nf::Component {
public:
    // The sensitivities of a record this panel creates.
    static constexpr float kDefaultShotSensitivity = 0.35f;
    static constexpr float kDefaultTouchfieldSensitivity = 0.3f;
    static constexpr bool kSaveLogsPath = true; // its saves write the path line first (saveSystem)
    static constexpr const char* kQualityKey = progress::kQualityLevelKey;

    // Switches to the graphics level kept in the preferences store, if one was picked.
    static void applyStoredQuality();

    // Fields in declared order. References are set in the scene.
    nf::Ref<nf::Dropdown> dropdown;               // graphics quality levels
    nf::Ref<nf::GameObject> settingsPanel;        // the panel
    nf::Ref<nf::Text> shotSensitivityCount;       // the fire sensitivity, three decimals
    nf::Ref<nf::Text> touchFieldSensitivityCount; // the look sensitivity, three decimals
    nf::Ref<nf::Slider> shotSlider;               // the fire sensitivity
    nf::Ref<nf::Slider> touchfiledSlider;         // the look sensitivity
    // The save record's other values, kept only to write them back unchanged.
    std::int32_t money = 0;
    std::int32_t gunToUse = 0;
    std::shared_ptr<std::vector<std::int32_t>> gunsIHave; // null: the record has no gun array
    std::int32_t higherKills = 0;
    float shotSensitivity = kDefaultShotSensitivity;             // fire sensitivity
    float touchfieldSensitivity = kDefaultTouchfieldSensitivity; // look sensitivity

    // Opens the panel (with the drop-down on the current quality level and a chance of an ad),
    // only when a save record exists.
    void settingsButton();
    void exitSettingsPanel();
    // Slider bindings: store the new sensitivity, show it and write the save record.
    void changeShotSensitivity(float count);
    void changeTouchfieldSensitivity(float count);
    // Drop-down binding: switches the graphics quality level and stores it.
    void setQuality(int qualityIndex);

    // Switches to the stored graphics level, when one is stored.
    void awake() override;
    void start() override;
};
