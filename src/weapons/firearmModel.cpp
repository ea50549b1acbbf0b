/*
 * Takes one path per tick: reload while needToLoadGun is up, else fire, else rearm. The base
 * raises that flag on the last bullet and canStartShot() lowers it, so the reload path repeats
 * every tick in between.
 */
#include "weapons/firearmModel.h"

#include "player/controls/shotButton.h"
#include "progress/gun_table.h"
#include "progress/upgrade_levels.h"
#include "weapons/magazineLoader.h"

void firearmModel::findParts() {
    loadBullets = getComponent<magazineLoader>();
}

void firearmModel::start() {
    findParts();
    const int gun = gunIndex();
    gunNumber = gun + 1;
    const progress::FirearmNumbers n =
        progress::firearmNumbers(progress::gunDef(gun), progress::storedUpgradeLevel(gun));
    setNumbers(n.damage, n.range, n.interval, n.magazine);
    restartGunCounter();
}

bool firearmModel::reloadDue() const {
    return true;
}

void firearmModel::update() {
    if (needToLoadGun) {
        if (reloadDue())
            Load();
        return;
    }
    const ::shotButton* button = shotButton.get();
    if (button && button->Pressed) {
        Shot();
        afterHeldTick();
        return;
    }
    // From 0, the first pressed tick takes the countdown below zero and fires; the full interval
    // set at start-up is cleared here too.
    differenceBetweenBulls = 0;
}

void firearmModel::Load() {
    magazineLoader* loader = loadBullets.get();
    // update() can call this on every empty tick, so a loader already running must be left alone.
    if (loader && !loader->needToLoad)
        loader->load();
}
