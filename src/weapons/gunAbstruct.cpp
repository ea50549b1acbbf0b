/*
 * Turns two separate countdowns, one for the button and one for the crosshair, into shots that go
 * through one shared sequence. Shot() and ShotCrosshear() each run their own timer down and hand
 * it to fireAndRestart(), which fires and refills it. The sequence spends a bullet and raises
 * needToLoadGun at zero, which blocks both ways until canStartShot() refills the magazine. awake()
 * looks up the scene objects first; most are optional, and a missing one just drops its effect.
 */
#include "weapons/gunAbstruct.h"

#include "enemies/Enemy.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/physics/physics.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/registry.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "player/Controllers.h"
#include "player/controls/shotButton.h"
#include "progress/gun_table.h"
#include "projectiles/DestroyAfterTimeParticle.h"
#include "projectiles/bullet_counter_text.h"
#include "projectiles/dynamicCrosshair.h"
#include "projectiles/gunBulletsCounter.h"
#include "projectiles/imBloodEffect.h"
#include "projectiles/recoilGun.h"
#include "weapons/registered_type.h"
#include "weapons/shot_effects.h"

void gunAbstruct::awake() {
    Controllers* player = nf::findFirst<Controllers>();
    if (player)
        playerRecoil = player->getComponent<recoilGun>();
    recoil = getComponent<recoilGun>();
    if (imBloodEffect* blood = nf::findFirst<imBloodEffect>())
        bloodEffect = &blood->gameObject();
    if (gunBulletsCounter* counter = nf::findFirst<gunBulletsCounter>())
        gunBulletCounter = counter->getComponent<nf::Text>();
    if (nf::ParticleSystem* flash = muzzleFlash.get())
        flash->stop();
    if (player)
        playerCam = player->gameObject().getComponentInChildren<nf::Camera>();
    // The leading :: is needed because the member of the same name hides the class.
    shotButton = nf::findFirst<::shotButton>();
    crosshair = nf::findFirst<dynamicCrosshair>();
}

void gunAbstruct::setNumbers(int damagePerHit, int rangeMetres, float fireInterval, int magazine) {
    damage = damagePerHit;
    range = rangeMetres;
    SAVEdifferenceBetweenBulls = differenceBetweenBulls = fireInterval;
    bulletsCount = SAVEnumOfBulls = magazine;
}

int gunAbstruct::gunIndex() const {
    return progress::gunIndexOfModel(registeredTypeName(*this));
}

void gunAbstruct::Shot() {
    // Tests for exactly 0, not for above 0: the crosshair timer can run negative while the
    // magazine is empty, and button fire must still wait then.
    if (itsRPJ || differenceBetweenBullsForCrosshear != 0)
        return;
    differenceBetweenBulls -= nf::Time::deltaTime();
    if (differenceBetweenBulls > 0 || needToLoadGun)
        return;
    // With an interval of 0.1 s and ticks of 0.03 s the countdown goes 0.07, 0.04, 0.01, -0.02, so
    // the fourth tick fires. It restarts at 0.1, not 0.08: the overshoot is dropped.
    fireAndRestart(differenceBetweenBulls);
}

void gunAbstruct::ShotCrosshear(float distance) {
    if (itsRPJ || static_cast<float>(range) < distance)
        return;
    // The timer rests at 0, so the first call in range fires at once. A target out of range
    // returns earlier and leaves the timer as it was.
    differenceBetweenBullsForCrosshear -= nf::Time::deltaTime();
    if (differenceBetweenBullsForCrosshear > 0 || needToLoadGun)
        return;
    fireAndRestart(differenceBetweenBullsForCrosshear);
}

void gunAbstruct::fireAndRestart(float& countdown) {
    shotSequence();
    countdown = SAVEdifferenceBetweenBulls;
    if (dynamicCrosshair* aim = crosshair.get())
        aim->shot();
}

void gunAbstruct::initCrossHairDiffrents() {
    // Dropping a pending call first makes a repeated release start the delay afresh, instead of
    // letting an older call clear the timer early.
    cancelInvoke("initCross");
    invoke("initCross", kCrosshairReleaseDelay);
}

void gunAbstruct::initCross() {
    // Exactly 0 is what Shot() waits for, so this hands the gun back to the button.
    differenceBetweenBullsForCrosshear = 0;
    cancelInvoke("initCross");
}

void gunAbstruct::canStartShot() {
    needToLoadGun = false;
    bulletsCount = SAVEnumOfBulls;
    restartGunCounter();
}

void gunAbstruct::restartGunCounter() {
    if (nf::Text* counter = gunBulletCounter.get())
        counter->setText(bulletCounterText(bulletsCount, SAVEnumOfBulls));
}

void gunAbstruct::shotSequence() {
    if (recoilGun* view = playerRecoil.get())
        view->Fire();
    if (nf::ParticleSystem* flash = muzzleFlash.get())
        flash->play();
    PlaySound();
    if (recoilGun* kick = recoil.get())
        kick->Fire();
    MoveBolt();
    // The count drops before the flag test and the counter text, so both see the new value: a
    // magazine of 1 is empty after one shot and shows 0.
    bulletsCount -= 1;
    if (bulletsCount <= 0)
        needToLoadGun = true;
    restartGunCounter();
    ++shotsFired;
    hitEnemy();
}

void gunAbstruct::PlaySound() {
    if (const nf::AudioSource* sound = shotAudio.get())
        playSoundCopy(*sound);
}

void gunAbstruct::hitEnemy() {
    nf::Camera* cam = playerCam.get();
    if (!cam)
        return;
    nf::RaycastHit hit;
    // The ray starts at the camera, not at the gun, so shots land where the view points.
    if (!nf::Physics::raycast(cam->transform().position(), cam->transform().forward(),
                              static_cast<float>(range), nf::kDefaultRaycastLayers, hit))
        return;
    if (Enemy* enemy = Enemy::owning(*hit.gameObject)) {
        ++enemyHits;
        enemy->TakeDamage(static_cast<float>(damage));
        if (const nf::GameObject* blood = bloodEffect.get())
            if (auto* lifetime =
                    spawnAtHit(*blood, hit, -1).getComponent<DestroyAfterTimeParticle>())
                lifetime->setEnabled(true);
        return;
    }
    if (const nf::GameObject* impact = impactEffects.get())
        spawnAtHit(*impact, hit, kImpactLifetime);
}

NF_COMPONENT(gunAbstruct) {
    t.field("impactEffects", &gunAbstruct::impactEffects);
    t.field("muzzleFlash", &gunAbstruct::muzzleFlash);
    t.field("shotAudio", &gunAbstruct::shotAudio);
    t.method("Shot", &gunAbstruct::Shot);
    t.method("initCross", &gunAbstruct::initCross);
    t.method("canStartShot", &gunAbstruct::canStartShot);
    t.method("Load", &gunAbstruct::Load);
    t.method("restartGunCounter", &gunAbstruct::restartGunCounter);
}
