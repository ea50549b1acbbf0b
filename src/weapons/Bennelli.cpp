/*
 * Finds the pump loader and the pellet thrower on the gun's own object, and throws pellets from
 * the held-fire hook.
 */
#include "weapons/Bennelli.h"

#include "platform/reflect/registry.h"
#include "projectiles/shotGunBullet.h"
#include "weapons/magazineLoader.h"

void Bennelli::start() {
    firearmModel::start();
    loadBullets = getComponent<magazineLoader>();
    shot = getComponent<shotGunBullet>();
}

void Bennelli::afterHeldTick() {
    if (shotGunBullet* pellets = shot.get())
        pellets->fire();
}

NF_COMPONENT(Bennelli) {
    t.base<gunAbstruct>();
}
