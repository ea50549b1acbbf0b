/*
 * Sells skins and applies them, with the owned and applied skins held as strings of one character
 * per index. awake() prices the buttons, then restores what is stored or creates the first store.
 * buySkin() changes only the owned string; changeSkinRunTime() steps through the owned materials,
 * paints the stand's gun and stores the choice. MaterialsIndx is both the position in that cycle
 * and the input of changeSkinStart(), so it must be set before each painting.
 */
#include "lobby/gunSkinsManager.h"

#include "lobby/ChangeGun.h"
#include "lobby/coin_display.h"
#include "platform/core/currency_format.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "progress/coin_balance.h"
#include "progress/skins.h"

void gunSkinsManager::awake() {
    transform().setLocalScale(nf::Vec3(1));
    // Prices are listed without the plain finish, so they shift by one: kSkinPrices[0] becomes
    // skinsCost[1]. The two bounds keep the loop inside both lists.
    skinsCost.assign(materialsSkins.size() + 1, 0);
    for (size_t material = 1;
         material <= progress::kSkinPrices.size() && material < skinsCost.size(); ++material)
        skinsCost[material] = progress::kSkinPrices[material - 1];
    for (size_t i = 0; i < skinsObjects.size(); ++i)
        if (skinsObjects[i])
            if (auto* button = skinsObjects[i]->getComponent<nf::Button>())
                button->addListener([this, i] { buySkin(static_cast<int>(i) + 1); });
    const std::locale locale = nf::deviceLocale();
    for (size_t i = 0; i < buyButtonText.size() && i + 1 < skinsCost.size(); ++i)
        if (buyButtonText[i])
            buyButtonText[i]->setText(nf::formatCurrency(skinsCost[i + 1], 1, locale));

    if (progress::skinsStored()) {
        skins = progress::ownedSkins();
        // Character 0 is the plain finish, which has no button. With "010", character 1 is set and
        // button 0 is hidden.
        for (size_t i = 0; i + 1 < skins.size() && i < skinsObjects.size(); ++i)
            if (skins[i + 1] == '1' && skinsObjects[i])
                skinsObjects[i]->setActive(false);
        gunMaterialsUse = progress::appliedSkinsText();
        const std::vector<std::optional<int>> applied = progress::appliedSkins(gunMaterialsUse);
        for (size_t gun = 0; gun < applied.size(); ++gun) {
            if (!applied[gun])
                continue; // a damaged store: that gun keeps its authored material
            // changeSkinStart() takes its material from this member, so it is borrowed here for
            // each gun and put back to 0 once all are painted.
            MaterialsIndx = *applied[gun];
            changeSkinStart(static_cast<int>(gun));
        }
    } else {
        progress::initialiseSkins();
        skins = progress::ownedSkins();
        gunMaterialsUse = progress::appliedSkinsText();
    }
    MaterialsIndx = 0;
    nf::logDebug(skins);
}

// An owned string shorter than the material list means that the materials past its end are not
// owned.
bool gunSkinsManager::owns(size_t material) const {
    return material == 0 || (material < skins.size() && skins[material] == '1');
}

// An index outside either list, or an empty model slot, leaves the gun as it was.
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
    // The coins go before the skin is given, so a crash between the two never gives it free.
    if (!progress::spendCoins(skinsCost[material]))
        return;
    lobby::refreshCoinDisplay();
    nf::logDebug(skins);
    // Pads a short string with unowned marks before setting the new one: buying material 4 with
    // "01" stored gives "01000", then "01001".
    if (skins.size() <= material)
        skins.resize(material + 1, '0');
    skins[material] = '1';
    nf::logDebug(skins);
    progress::setOwnedSkins(skins);
    if (material - 1 < skinsObjects.size() && skinsObjects[material - 1])
        skinsObjects[material - 1]->setActive(false);
}

// Steps at least one material on, then skips those not owned. With nine materials and "01001"
// owned, index 1 goes to 4, and 4 goes back to 0.
void gunSkinsManager::getNextMat() {
    ++MaterialsIndx;
    const int count = static_cast<int>(materialsSkins.size());
    // Also covers an empty material list, where the index stays 0.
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

void gunSkinsManager::changeSkinRunTime() {
    // The cycle is shared by all guns, so the next material follows the last one reached,
    // whichever gun that was applied to.
    getNextMat();
    const ChangeGun* stand = nf::findFirst<ChangeGun>();
    const int gun = stand ? stand->numOfGun : 0;
    if (gun < 0)
        return;
    changeSkinStart(gun);
    if (gunMaterialsUse.size() <= static_cast<size_t>(gun))
        gunMaterialsUse.resize(static_cast<size_t>(gun) + 1, '0');
    // One digit per gun, so material 4 is stored as '4'; this form holds for indices 0 to 9 only.
    gunMaterialsUse[static_cast<size_t>(gun)] = static_cast<char>('0' + MaterialsIndx);
    progress::setAppliedSkins(gunMaterialsUse);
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
