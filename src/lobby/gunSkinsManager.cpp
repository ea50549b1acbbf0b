/*
 * Sells gun materials for coins and paints gun models with them. Two strings in the preferences
 * store hold the lasting state: awake() reads or creates both, buySkin() writes the ownership
 * string and changeSkinRunTime() the applied one. MaterialsIndx hands the choice from step to
 * step: getNextMat() moves it and changeSkinStart() paints with whatever it holds, so it must be
 * set before each paint.
 */
#include "lobby/gunSkinsManager.h"

#include "lobby/ChangeGun.h"
#include "lobby/coin_balance.h"
#include "platform/core/currency_format.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

#include <array>

namespace {
// [Units: coins] materials 1 to 8.
constexpr std::array<int, 8> kSkinPrices = {15000, 25000, 5000, 10250, 7900, 20000, 16500, 18500};
} // namespace

void gunSkinsManager::awake() {
    transform().setLocalScale(nf::Vec3(1));
    skinsCost.assign(materialsSkins.size() + 1, 0);
    for (size_t material = 1; material <= kSkinPrices.size() && material < skinsCost.size();
         ++material)
        skinsCost[material] = kSkinPrices[material - 1];
    // The index is captured by value because the listener runs long after the loop ends; button 0
    // calls buySkin(1).
    for (size_t i = 0; i < skinsObjects.size(); ++i)
        if (skinsObjects[i])
            if (auto* button = skinsObjects[i]->getComponent<nf::Button>())
                button->addListener([this, i] { buySkin(static_cast<int>(i) + 1); });
    const std::locale locale = nf::deviceLocale();
    for (size_t i = 0; i < buyButtonText.size() && i + 1 < skinsCost.size(); ++i)
        if (buyButtonText[i])
            buyButtonText[i]->setText(nf::formatCurrency(skinsCost[i + 1], 1, locale));

    nf::Preferences& store = nf::preferences();
    if (store.hasKey(kSkinsKey)) {
        skins = store.getString(kSkinsKey);
        // Character 0 is the plain finish and has no button, hence the shift by one: "101000000"
        // hides the button at index 1, which sells material 2.
        for (size_t i = 0; i + 1 < skins.size() && i < skinsObjects.size(); ++i)
            if (skins[i + 1] == '1' && skinsObjects[i])
                skinsObjects[i]->setActive(false);
        gunMaterialsUse = store.getString(kAppliedKey);
        for (size_t gun = 0; gun < gunMaterialsUse.size(); ++gun) {
            const char digit = gunMaterialsUse[gun];
            if (digit < '0' || digit > '9')
                continue; // a damaged store: that gun keeps its authored material
            // changeSkinStart() takes its material from this member, so the digit goes here before
            // the call.
            MaterialsIndx = digit - '0';
            changeSkinStart(static_cast<int>(gun));
        }
    } else {
        // On a first start nothing is painted, so the models keep the materials the scene gave
        // them.
        store.setString(kSkinsKey, kFirstSkins);
        store.setString(kAppliedKey, kFirstApplied);
        skins = store.getString(kSkinsKey);
        gunMaterialsUse = store.getString(kAppliedKey);
    }
    // The loop above may leave the last gun's material here; the reset makes the change button
    // start from the plain finish.
    MaterialsIndx = 0;
    nf::logDebug(skins);
}

// Material 0 is owned whatever the string says, and a string too short to reach a material counts
// as not owning it.
bool gunSkinsManager::owns(size_t material) const {
    return material == 0 || (material < skins.size() && skins[material] == '1');
}

void gunSkinsManager::changeSkinStart(int gunNumber) {
    if (gunNumber < 0 || static_cast<size_t>(gunNumber) >= guns.size() || MaterialsIndx < 0 ||
        static_cast<size_t>(MaterialsIndx) >= materialsSkins.size())
        return;
    if (nf::GameObject* gun = guns[static_cast<size_t>(gunNumber)].get())
        nf::setMaterialInHierarchy(*gun, materialsSkins[static_cast<size_t>(MaterialsIndx)]);
}

void gunSkinsManager::buySkin(int skinNumber) {
    nf::logDebug("skin buy " + std::to_string(skinNumber));
    if (skinNumber < 1 || static_cast<size_t>(skinNumber) >= skinsCost.size())
        return;
    const auto material = static_cast<size_t>(skinNumber);
    const int balance = lobby::coinBalance();
    // A balance equal to the price is enough: 15000 coins buy material 1 and leave 0.
    if (balance - skinsCost[material] < 0)
        return;
    // The coins go before the skin is given, so a crash between the two never gives it free.
    lobby::setCoinBalance(balance - skinsCost[material]);
    lobby::refreshCoinDisplay();
    nf::logDebug(skins);
    // A short stored string is padded with unowned flags first: "1" becomes "1000" for material 3,
    // then "1001".
    if (skins.size() <= material)
        skins.resize(material + 1, '0');
    skins[material] = '1';
    nf::logDebug(skins);
    nf::preferences().setString(kSkinsKey, skins);
    if (material - 1 < skinsObjects.size() && skinsObjects[material - 1])
        skinsObjects[material - 1]->setActive(false);
}

// Steps forward at least once, then on to the next owned material. With "101000000" and index 0,
// material 1 is skipped and 2 is taken; the next call finds nothing from 3 to 8 and returns to 0.
void gunSkinsManager::getNextMat() {
    ++MaterialsIndx;
    const int count = static_cast<int>(materialsSkins.size());
    if (MaterialsIndx >= count) {
        MaterialsIndx = 0;
        return;
    }
    for (int material = MaterialsIndx; material < count; ++material) {
        nf::logDebug(skins);
        if (owns(static_cast<size_t>(material))) {
            MaterialsIndx = material;
            return;
        }
    }
    MaterialsIndx = 0; // past the last material: the plain finish, always owned
}

// The step comes first because both the painting and the stored digit use the new MaterialsIndx.
// Without a display stand the change goes to gun 0.
void gunSkinsManager::changeSkinRunTime() {
    getNextMat();
    const ChangeGun* stand = nf::findFirst<ChangeGun>();
    const int gun = stand ? stand->numOfGun : 0;
    if (gun < 0)
        return;
    changeSkinStart(gun);
    if (gunMaterialsUse.size() <= static_cast<size_t>(gun))
        gunMaterialsUse.resize(static_cast<size_t>(gun) + 1, '0');
    gunMaterialsUse[static_cast<size_t>(gun)] = static_cast<char>('0' + MaterialsIndx);
    nf::preferences().setString(kAppliedKey, gunMaterialsUse);
}

NF_COMPONENT(gunSkinsManager) {
    t.field("guns", &gunSkinsManager::guns);
    t.field("skinsObjects", &gunSkinsManager::skinsObjects);
    t.field("buyButtonText", &gunSkinsManager::buyButtonText);
    t.field("materialsSkins", &gunSkinsManager::materialsSkins);
    t.method("buySkin", &gunSkinsManager::buySkin);
    t.method("changeSkinRunTime", &gunSkinsManager::changeSkinRunTime);
    t.method("getNextMat", &gunSkinsManager::getNextMat);
    t.method("changeSkinStart", &gunSkinsManager::changeSkinStart);
}
