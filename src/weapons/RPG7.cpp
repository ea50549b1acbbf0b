/*
 * Replaces the base's timed fire with two states in update(): ready, where a pressed button calls
 * shot(), and reloading, where a countdown runs. shot() launches a rocket, hides the shown one and
 * raises needToLoadGun; update() lowers it when the time is up. The bullet count is not
 * decremented here, so that flag alone holds back the next launch.
 */
#include "weapons/RPG7.h"

#include "platform/reflect/instantiate.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "player/camera/CameraShake.h"
#include "player/controls/shotButton.h"
#include "progress/gun_table.h"
#include "progress/upgrade_levels.h"
#include "projectiles/recoilGun.h"

void RPG7::start() {
    itsRPJ = true;
    const int gun = gunIndex();
    gunNumber = gun + 1;
    SAVEdifferenceBetweenBulls = differenceBetweenBulls =
        progress::reloadTime(progress::gunDef(gun), progress::storedUpgradeLevel(gun));
    bulletsCount = SAVEnumOfBulls = 1;
    restartGunCounter();
}

void RPG7::update() {
    if (needToLoadGun) {
        differenceBetweenBulls -= nf::Time::deltaTime();
        if (differenceBetweenBulls <= 0) {
            // shot() does not set the countdown, so the full time has to be put back here for the
            // next reload.
            differenceBetweenBulls = SAVEdifferenceBetweenBulls;
            if (nf::GameObject* shown = animationRocket.get())
                shown->setActive(true);
            needToLoadGun = false;
        }
        // The tick that ends the reload returns too, so a held button launches on the next tick at
        // the earliest.
        return;
    }
    const ::shotButton* button = shotButton.get();
    if (button && button->Pressed)
        shot();
}

void RPG7::shot() {
    if (const nf::GameObject* rocket = shotRocket.get())
        nf::instantiate(*rocket).setActive(true);
    if (nf::GameObject* shown = animationRocket.get())
        shown->setActive(false);
    needToLoadGun = true;
    ++shotsFired;
    if (recoilGun* kick = recoil.get())
        kick->Fire();
    // The launch jolts the view (the recoil springs the camera back on the next physics tick).
    if (CameraShake* shake = nf::findFirst<CameraShake>())
        shake->shot();
}

NF_COMPONENT(RPG7) {
    t.base<gunAbstruct>();
    t.field("shotRocket", &RPG7::shotRocket);
    t.field("animationRocket", &RPG7::animationRocket);
    t.method("shot", &RPG7::shot);
}
