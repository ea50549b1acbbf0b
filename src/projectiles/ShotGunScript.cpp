/*
 * Turns a held button into timed shots. Each frame steps or levels the muzzle kick and then reads
 * the button; a shot from the button goes through fire(), which plays the flash, casts the damage
 * ray and starts the kick. Both countdowns run on frame time and are refilled from copies taken in
 * start(), so start() has to come before the first update().
 */
#include "projectiles/ShotGunScript.h"

#include "enemies/Enemy.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/reflect/registry.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/time/time.h"
#include "player/controls/shotButton.h"
#include "projectiles/muzzle_kick.h"

void ShotGunScript::start() {
    if (shotButton* button = flashButton.get())
        button->Pressed = false;
    if (nf::ParticleSystem* flash = muzzleFlash.get())
        flash->pause();
    // The editor values double as running countdowns, so their full lengths are kept here; an
    // interval left at 0 would fire on every frame while held.
    SAVEtimeToRatation = timeToRotation;
    SAVEdifferenceBetweenBulls = differenceBetweenBulls;
}

void ShotGunScript::update() {
    if (needToMoveUpRotation) {
        moveUpRotation();
    } else {
        nf::Vec3 level = transform().localEulerAngles();
        level.x = 0;
        transform().setLocalEulerAngles(level);
    }
    const shotButton* button = flashButton.get();
    // Letting go refills the countdown, so the next press fires at once, however soon it comes.
    if (!button || !button->Pressed) {
        firstShot = true;
        differenceBetweenBulls = SAVEdifferenceBetweenBulls;
        return;
    }
    if (firstShot) {
        fire();
        firstShot = false;
    }
    // Counts in the frame of the first shot too: with 0.02 s frames, 0.11 reaches -0.01 on the
    // sixth frame of the press, which fires again. The overshoot is dropped, not carried over.
    differenceBetweenBulls -= nf::Time::deltaTime();
    if (differenceBetweenBulls > 0)
        return;
    fire();
    differenceBetweenBulls = SAVEdifferenceBetweenBulls;
}

void ShotGunScript::fire() {
    if (nf::ParticleSystem* flash = muzzleFlash.get())
        flash->play();
    Shoot();
    moveUpRotation();
}

void ShotGunScript::Shoot() {
    const nf::Camera* cam = fpsCam.get();
    nf::RaycastHit hit;
    if (!cam || !nf::Physics::raycast(cam->transform().position(), cam->transform().forward(),
                                      range, nf::kDefaultRaycastLayers, hit))
        return;
    nf::logDebug(hit.gameObject->name);
    // Soldiers only: the other kinds take no damage from it.
    if (Enemy* enemy = Enemy::owning(*hit.gameObject); enemy && enemy->kind() == EnemyKind::Soldier)
        enemy->TakeDamage(damage);
}

// fire() takes the first step and update() the later ones, until kickStep reports the end and has
// refilled timeToRotation.
void ShotGunScript::moveUpRotation() {
    needToMoveUpRotation = true;
    if (kickStep(transform(), timeToRotation, SAVEtimeToRatation, howMuchUpRotation,
                 nf::Time::deltaTime()))
        needToMoveUpRotation = false;
}

NF_COMPONENT(ShotGunScript) {
    t.field("damage", &ShotGunScript::damage);
    t.field("range", &ShotGunScript::range);
    t.field("fpsCam", &ShotGunScript::fpsCam);
    t.field("muzzleFlash", &ShotGunScript::muzzleFlash);
    t.field("differenceBetweenBulls", &ShotGunScript::differenceBetweenBulls);
    t.field("flashButton", &ShotGunScript::flashButton);
    t.field("howMuchUpRotation", &ShotGunScript::howMuchUpRotation);
    t.field("timeToRotation", &ShotGunScript::timeToRotation);
    t.method("Shoot", &ShotGunScript::Shoot);
}
