/*
 * Works on a copy of the save record and writes it back whole on each purchase or equip. start()
 * fills the price list and the copy, update() turns them into the button's label, and useButton()
 * reads that label to choose between BuyItem() and UseItem(). Both reload the record before
 * saving, so the balance and the owned guns written are those on record and not those read at
 * start.
 */
#include "lobby/UseGun.h"

#include "lobby/ChangeGun.h"
#include "lobby/lobby_ui.h"
#include "persistence/save_system.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "progress/owned_guns.h"

#include <iterator>
#include <string>

using lobby::playSound;
using lobby::setShown;

void UseGun::start() {
    if (clickAudio)
        clickAudio->stop();
    if (backGroundAudio) {
        backGroundAudio->loop = true;
        backGroundAudio->play();
    }
    // The table's prices go in first to give the list its full length; the scene's own then
    // replace indices 1 to 6, element1Price landing at index 1. Index 0 keeps the table's price.
    elementArr.clear();
    for (const progress::GunDef& gun : progress::gunTable())
        elementArr.push_back(gun.purchasePrice);
    const int ownPrices[] = {element1Price, element2Price, element3Price,
                             element4Price, element5Price, element6Price};
    for (size_t gun = 1; gun <= std::size(ownPrices); ++gun)
        elementArr[gun] = ownPrices[gun - 1];
    gunArray = nf::findFirst<ChangeGun>();
    // With no record the defaults stand: gun 0 in use and no owned list, which update() reads as
    // nothing else owned.
    if (const auto record = saveSystem::loadPlayer()) {
        copyFromRecord(*record);
        gunToUse = record->GunToUse;
    }
    if (nf::GameObject* button = nf::find(kButtonName))
        label_ = button->getComponentInChildren<nf::Text>(true);
    setShown(moneyImageToBuy, false);
    setShown(loadingPanel, false);
}

int UseGun::selectedGun() const {
    return gunArray ? gunArray->numOfGun : 0;
}

void UseGun::update() {
    const int n = selectedGun();
    if (!label_ || !progress::isGunIndex(n))
        return;
    // A missing or short list counts as not owned, so the gun is offered at its price.
    const std::int32_t flag = gunsIHave && n < static_cast<int>(gunsIHave->size())
                                  ? (*gunsIHave)[static_cast<size_t>(n)]
                                  : 0;
    // Tested before ownership, so the gun in use reads "Used" even when the owned list is missing.
    // That covers gun 0 before the first save.
    if (n == gunToUse) {
        label_->setText("Used");
        setShown(moneyImageToBuy, false);
    } else if (flag == 1) {
        label_->setText("Use");
        setShown(moneyImageToBuy, false);
    } else if (flag == 0) {
        label_->setText(std::to_string(elementArr[static_cast<size_t>(n)]));
        setShown(moneyImageToBuy, true);
    }
}

void UseGun::useButton() {
    if (!label_)
        return;
    const int n = selectedGun();
    // Gun 0 is never bought. For the others, a label equal to the gun's price means that update()
    // last saw it as not owned.
    if (n >= 1 && progress::isGunIndex(n) &&
        label_->text == std::to_string(elementArr[static_cast<size_t>(n)])) {
        // The label turns only at the next frame, so a second click in this one (two fingers
        // lifted together) still reads the price: the record, not the label, says what is owned.
        const auto record = saveSystem::loadPlayer();
        if (record && progress::ownedGuns(*record)[static_cast<size_t>(n)] != 1 &&
            record->money >= elementArr[static_cast<size_t>(n)])
            BuyItem(n);
        playSound(clickAudio);
    }
    // BuyItem() leaves the label alone, so a click that has just bought still finds the price here
    // and does not equip as well.
    if (label_->text == "Use") {
        UseItem();
        playSound(clickAudio);
    }
}

// Expects the caller to have checked ownership and balance. With 500 saved and a price of 300, the
// new record holds 200, the gun's flag set to 1 and the stand's gun as the one in use.
void UseGun::BuyItem(int element) {
    gunArray = nf::findFirst<ChangeGun>();
    gunToUse = selectedGun();
    if (const auto record = saveSystem::loadPlayer()) {
        // Money and the owned gun go out in one record, so a crash can never give the gun
        // without taking its price.
        money = record->money - elementArr[static_cast<size_t>(element)];
        gunsIHave = std::make_shared<std::vector<std::int32_t>>(progress::ownedGuns(*record));
        (*gunsIHave)[static_cast<size_t>(element)] = 1;
        shotSensitivity = record->shotSensitivity;
        touchfieldSensitivity = record->touchfieldSensitivity;
    }
    saveWorkingCopy();
    playSound(clickAudio);
}

void UseGun::UseItem() {
    gunArray = nf::findFirst<ChangeGun>();
    gunToUse = selectedGun();
    // Leaves gunToUse alone, so the gun just chosen survives the reload and is saved with the
    // record's other values.
    if (const auto record = saveSystem::loadPlayer())
        copyFromRecord(*record);
    saveWorkingCopy();
    playSound(clickAudio);
}

void UseGun::copyFromRecord(const PlayerDATA& record) {
    money = record.money;
    // A new vector, so that flags changed in the working copy do not reach the record they came
    // from.
    gunsIHave = std::make_shared<std::vector<std::int32_t>>(progress::ownedGuns(record));
    higherKills = record.higherKills;
    shotSensitivity = record.shotSensitivity;
    touchfieldSensitivity = record.touchfieldSensitivity;
}

void UseGun::saveWorkingCopy() const {
    saveSystem::savePlayer(
        PlayerDATA(money, gunsIHave, gunToUse, higherKills, shotSensitivity, touchfieldSensitivity),
        true);
}

void UseGun::leaveTo(int scene) {
    setShown(loadingPanel, true);
    playSound(clickAudio);
    nf::loadScene(scene);
}

void UseGun::menuButton() {
    leaveTo(kLobbyScene);
}

void UseGun::playButton() {
    leaveTo(kGameScene);
}

NF_COMPONENT(UseGun) {
    t.field("element1Price", &UseGun::element1Price);
    t.field("element2Price", &UseGun::element2Price);
    t.field("element3Price", &UseGun::element3Price);
    t.field("element4Price", &UseGun::element4Price);
    t.field("element5Price", &UseGun::element5Price);
    t.field("element6Price", &UseGun::element6Price);
    t.field("moneyImageToBuy", &UseGun::moneyImageToBuy);
    t.field("clickAudio", &UseGun::clickAudio);
    t.field("backGroundAudio", &UseGun::backGroundAudio);
    t.field("loadingPanel", &UseGun::loadingPanel);
    t.method("useButton", &UseGun::useButton);
    t.method("menuButton", &UseGun::menuButton);
    t.method("playButton", &UseGun::playButton);
}
