/*
 * Keeps the gun list, the display stand and the two upgrade labels on the same gun. The selection
 * itself lives in the stand's numOfGun, not here, so the label methods read it back through
 * selectedGun(). A click on an entry runs switchGun(), which moves the stand first and then
 * redraws the labels and the highlight. Children are looked up by name on each use, and a missing
 * one is skipped.
 */
#include "lobby/SwitchGun.h"

#include "ads/adsMonetization.h"
#include "lobby/ChangeGun.h"
#include "lobby/lobby_ui.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "progress/gun_table.h"
#include "progress/upgrade_levels.h"

#include <string>

namespace {

void setLabel(const nf::Ref<nf::Text>& label, std::string text) {
    if (label)
        label->setText(std::move(text));
}

} // namespace

void SwitchGun::start() {
    // Levels must be stored before updateUTxt() and switchGun(0) read them, and the stand must be
    // found before switchGun(0) can move it.
    progress::initialiseUpgradeLevels();
    changeGun = nf::findFirst<ChangeGun>();
    setLabel(buyButton, "BUY");
    setLabel(countMoneyTxt, "");
    updateUTxt();
    // Each listener captures its own copy of the index, so entry 3 keeps selecting gun 3 after the
    // loop has ended.
    for (int gun = 0; gun < progress::gunCount(); ++gun)
        if (nf::GameObject* button = entry(gun))
            if (auto* clicked = button->getComponent<nf::Button>())
                clicked->addListener([this, gun] { switchGun(gun); });
    unSelectAll();
    switchGun(0);
}

// Null when `content` is unset or has fewer children than the gun table has guns; callers test for
// it instead of checking the range themselves.
nf::GameObject* SwitchGun::entry(int gun) const {
    if (!content || gun < 0 || gun >= content->transform().childCount())
        return nullptr;
    return &content->transform().child(gun)->gameObject();
}

nf::GameObject* SwitchGun::entryChild(int gun, std::string_view name) const {
    nf::GameObject* button = entry(gun);
    nf::Transform* child = button ? button->transform().find(name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

int SwitchGun::selectedGun() const {
    return changeGun ? changeGun->numOfGun : 0;
}

void SwitchGun::switchGun(int numOfGun) {
    nf::logDebug(std::to_string(numOfGun));
    if (changeGun) {
        // Has to be stored before changeGun() and showUpgradeOf(): the price label takes its gun
        // from the stand, and would otherwise show the previous gun's price.
        changeGun->numOfGun = numOfGun;
        lobby::playSound(clickAudio);
        changeGun->changeGun();
    }
    showUpgradeOf(numOfGun);
    unSelectAll();
    if (nf::GameObject* highlight = entryChild(numOfGun, "select"))
        highlight->setActive(true);
    if (adsMonetization* ads = adsMonetization::mon)
        ads->randomAd();
}

void SwitchGun::showUpgradeOf(int gun) {
    if (!progress::isGunIndex(gun))
        return;
    const int level = progress::upgradeLevel(gun);
    // Comparing the decimal texts gives the same answer as comparing the two numbers.
    const bool atMax = std::to_string(level) == std::to_string(progress::kMaxUpgradeLevel);
    setLabel(buyButton, atMax ? "MAX" : "BUY U" + std::to_string(level));
    updateCountMoneyTxt(atMax);
}

void SwitchGun::updateCountMoneyTxt(bool doneOrNo) {
    const int gun = selectedGun();
    if (doneOrNo || !progress::isGunIndex(gun))
        setLabel(countMoneyTxt, "MAX");
    else
        setLabel(countMoneyTxt,
                 std::to_string(progress::upgradePrice(gun, progress::upgradeLevel(gun))));
}

void SwitchGun::updateTxt() {
    showUpgradeOf(selectedGun());
    updateUTxt();
}

void SwitchGun::unSelectAll() {
    for (int gun = 0; gun < progress::gunCount(); ++gun)
        if (nf::GameObject* highlight = entryChild(gun, "select"))
            highlight->setActive(false);
}

void SwitchGun::updateUTxt() {
    for (int gun = 0; gun < progress::gunCount(); ++gun)
        if (nf::GameObject* label = entryChild(gun, "UTxt"))
            if (auto* text = label->getComponent<nf::Text>())
                text->setText("U" + std::to_string(progress::upgradeLevel(gun)));
}

NF_COMPONENT(SwitchGun) {
    t.field("clickAudio", &SwitchGun::clickAudio);
    t.field("content", &SwitchGun::content);
    t.field("buyButton", &SwitchGun::buyButton);
    t.field("countMoneyTxt", &SwitchGun::countMoneyTxt);
    t.method("switchGun", &SwitchGun::switchGun);
    t.method("updateTxt", &SwitchGun::updateTxt);
}
