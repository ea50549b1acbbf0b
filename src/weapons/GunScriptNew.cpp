/*
 * Fires the selected gun by ray and runs its reload, one physics tick at a time. fixedUpdate()
 * first carries on a running kick, then does one thing: reload, fire by joystick, fire by button,
 * or reset the burst. Both triggers go through burst(), which times the calls to oneShot(). The
 * shot that empties the magazine sets needToLoadGun, and firing stays blocked until canStartShot()
 * refills it. The sound and magazine tables are built by setUp(), which must run before a gun can
 * shoot.
 */
#include "weapons/GunScriptNew.h"

#include "enemies/Enemy.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/registry.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "player/controls/ShotingJoyStick.h"
#include "player/controls/TouchFieldController.h"
#include "player/controls/shotButton.h"
#include "progress/gun_table.h"
#include "projectiles/gunBulletsCounterNew.h"
#include "projectiles/muzzle_kick.h"
#include "weapons/UziMoveBolt.h"
#include "weapons/magazineLoader.h"
#include "weapons/registered_type.h"
#include "weapons/shot_effects.h"

#include <iterator>

namespace {

// The controller's own fields for each gun it fires, in gun-index order: the shot sound and the
// magazine size. The rocket launcher has none.
struct GunSlot {
    // Member pointers, so that one constant table serves any controller; setUp() applies them to
    // its own instance.
    nf::Ref<nf::AudioSource> GunScriptNew::*sound;
    int GunScriptNew::*magazine;
};
// The position in this table is the gun index, so the order must not change. Its length is also
// the limit that validGun() checks.
constexpr GunSlot kSlots[] = {
    {&GunScriptNew::M1911, &GunScriptNew::M1911numOfBulls},
    {&GunScriptNew::AK74, &GunScriptNew::AK74numOfBulls},
    {&GunScriptNew::Bennelli_M4, &GunScriptNew::Bennelli_M4numOfBulls},
    {&GunScriptNew::M4_8, &GunScriptNew::M4_8numOfBulls},
    {&GunScriptNew::M249, &GunScriptNew::M249numOfBulls},
    {&GunScriptNew::Uzi, &GunScriptNew::UzinumOfBulls},
};

bool validGun(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kSlots));
}

} // namespace

// burst() counts differenceBetweenBulls down in place, so the configured interval is kept here to
// refill it.
void GunScriptNew::start() {
    SAVEtimeToRatation = timeToRotation;
    SAVEdifferenceBetweenBulls = differenceBetweenBulls;
    setUp();
    camRotation = nf::findFirst<TouchFieldController>();
}

// Runs at start and again on each gun change. The magazines are refilled from the configured
// sizes, so a change of gun also fills every other gun's magazine.
void GunScriptNew::setUp() {
    shotJoystick = nf::findFirst<ShotingJoyStick>();
    shotButton = nf::findFirst<::shotButton>();
    gunBulletCounter = nf::findFirst<gunBulletsCounterNew>();
    audioSources.clear();
    numOfBulls.clear();
    for (const GunSlot& slot : kSlots) {
        audioSources.push_back(this->*slot.sound);
        numOfBulls.push_back(this->*slot.magazine);
    }
    for (const nf::Ref<nf::AudioSource>& sound : audioSources)
        if (sound)
            sound->stop();
    const int* magazine = selectedMagazine();
    SAVEnumOfBulls = magazine ? *magazine : 0;
    if (muzzleFlash)
        muzzleFlash->stop();
    restartGunCounter();
}

// The pointer leads into numOfBulls, which setUp() clears and refills, so fetch it anew for each
// use and never keep it across a gun change.
int* GunScriptNew::selectedMagazine() {
    // Before start-up the tables are empty.
    return validGun(gunToUse) && static_cast<size_t>(gunToUse) < numOfBulls.size()
               ? &numOfBulls[static_cast<size_t>(gunToUse)]
               : nullptr;
}

void GunScriptNew::fixedUpdate() {
    if (needToMoveUpRotation)
        moveUpRotation();
    // A reload comes before both triggers. restartShot() is not reached meanwhile, so a trigger
    // held throughout carries on the old burst instead of getting a new immediate shot.
    if (needToLoadGun) {
        loadGunByGun();
        return;
    }
    if (shotJoystick && shotJoystick->Pressed) {
        JoystickShot();
        return;
    }
    if (shotButton && shotButton->Pressed) {
        buttonShot();
        return;
    }
    restartShot();
}

// One tick with no trigger held is enough to make the next press fire at once.
void GunScriptNew::restartShot() {
    firstShot = true;
    differenceBetweenBulls = SAVEdifferenceBetweenBulls;
}

void GunScriptNew::JoystickShot() {
    if (needToLoadGun) {
        loadGunByGun();
        return;
    }
    // The stick aims as well as fires: its deflection turns the view on each tick it is held.
    if (camRotation && shotJoystick) {
        const nf::Vec2 axis = shotJoystick->AxisNormalized();
        camRotation->moveCamera(sensitivity * 3 * axis.x, sensitivity * 3 * axis.y);
    }
    burst(itsUzi);
}

void GunScriptNew::buttonShot() {
    if (needToLoadGun) {
        loadGunByGun();
        return;
    }
    burst(itsM1911_M249 && itsUzi);
}

void GunScriptNew::burst(bool firstBolt) {
    if (firstShot) {
        oneShot(firstBolt);
        firstShot = false;
    }
    differenceBetweenBulls -= nf::Time::fixedDeltaTime();
    if (differenceBetweenBulls > 0)
        return;
    oneShot(itsM1911_M249 && itsUzi);
    differenceBetweenBulls = SAVEdifferenceBetweenBulls;
}

void GunScriptNew::oneShot(bool moveBolt) {
    int* left = selectedMagazine();
    if (!left)
        return;
    if (muzzleFlash)
        muzzleFlash->play();
    playShotSound();
    if (moveBolt && uzi)
        uzi->moveBolt();
    *left -= 1;
    // The reload itself begins on the next physics tick, when fixedUpdate() sees the flag.
    if (*left == 0)
        needToLoadGun = true;
    downGunCounter();
    nf::logDebug(std::to_string(*left));
    // The ray goes out before this shot's kick tilts the transform, so the kick affects later
    // shots only.
    Shoot();
    moveUpRotation();
}

void GunScriptNew::playShotSound() {
    if (!validGun(gunToUse))
        return;
    if (const nf::AudioSource* sound = audioSources[static_cast<size_t>(gunToUse)].get())
        playSoundCopy(*sound, progress::gunDef(gunToUse).controllerShotSoundLife);
}

void GunScriptNew::Shoot() {
    nf::RaycastHit hit;
    if (!nf::Physics::raycast(transform().position(), transform().forward(), range,
                              nf::kDefaultRaycastLayers, hit))
        return;
    nf::logDebug(hit.gameObject->name);
    // Soldiers only, and a dead one ignores the hit.
    if (Enemy* enemy = Enemy::owning(*hit.gameObject); enemy && enemy->kind() == EnemyKind::Soldier)
        enemy->TakeDamage(damage);
    // Any surface hit gets the impact effect, not just soldiers.
    if (const nf::GameObject* impact = impactEffects.get())
        spawnAtHit(*impact, hit, kImpactLifetime);
}

// Both starts and continues the kick: the flag makes fixedUpdate() call this again each tick until
// kickStep() reports the end.
void GunScriptNew::moveUpRotation() {
    needToMoveUpRotation = true;
    if (!kickStep(transform(), timeToRotation, SAVEtimeToRatation, howMuchUpRotation,
                  nf::Time::fixedDeltaTime()))
        return;
    needToMoveUpRotation = false;
    // Clearing the pitch keeps leftover tilt from adding up over many shots; yaw and roll stay.
    nf::Vec3 level = transform().localEulerAngles();
    level.x = 0;
    transform().setLocalEulerAngles(level);
}

magazineLoader* GunScriptNew::loaderOf(int index) const {
    return componentOfType<magazineLoader>(gameObject(), progress::gunDef(index).reloadAnimator);
}

void GunScriptNew::loadGunByGun() {
    needToLoadGun = true;
    if (!validGun(gunToUse))
        return;
    magazineLoader* loader = loaderOf(gunToUse);
    // This method runs every tick of the reload, and the flag lets load() be called just once. The
    // loader must have needToLoad set when load() returns, or the reload ends in the same tick.
    if (!callToLoadbullsFunction) {
        if (loader)
            loader->load();
        callToLoadbullsFunction = true;
    }
    // The reload is over when the animator this controller started has run its course (the
    // animators report to the gun base of their object, not to this controller), or a stroke's
    // time after it began when the gun has none on this object.
    if (!loader) {
        // Without this check each tick would schedule another call.
        if (!isInvoking("canStartShot"))
            invoke("canStartShot", kReloadWithoutAnimator);
    } else if (!loader->needToLoad) {
        canStartShot();
    }
}

void GunScriptNew::canStartShot() {
    // Drops a timed call still pending, which would otherwise refill the magazine a second time
    // later.
    cancelInvoke("canStartShot");
    callToLoadbullsFunction = false;
    needToLoadGun = false;
    if (int* magazine = selectedMagazine())
        *magazine = SAVEnumOfBulls;
    restartGunCounter();
}

void GunScriptNew::downGunCounter() {
    if (const int* left = selectedMagazine(); left && gunBulletCounter)
        gunBulletCounter->setCounter(*left, SAVEnumOfBulls);
}

void GunScriptNew::restartGunCounter() {
    if (gunBulletCounter)
        gunBulletCounter->setCounter(SAVEnumOfBulls, SAVEnumOfBulls);
}

void GunScriptNew::changeGunInRunTime(int newGunToUse) {
    // Gun 6 and anything else outside the tables would index past them.
    if (!validGun(newGunToUse))
        return;
    // Must come before numOfBulls is read below. It sets SAVEnumOfBulls for the old gun, so that
    // value is overwritten once gunToUse has changed.
    setUp();
    gunToUse = newGunToUse;
    itsM1911_M249 = true;
    itsUzi = false;
    SAVEnumOfBulls = numOfBulls[static_cast<size_t>(newGunToUse)];
    nf::logDebug(std::to_string(newGunToUse) + " hhhhhhhhhhh");
    // The gun table decides whether a bolt moves with each shot; the bolt itself is looked up
    // across the scene.
    if (progress::gunDef(newGunToUse).perShotAnimator == registeredTypeName<UziMoveBolt>()) {
        itsUzi = true;
        uzi = nf::findFirst<UziMoveBolt>();
    }
    restartGunCounter();
}

NF_COMPONENT(GunScriptNew) {
    t.field("damage", &GunScriptNew::damage);
    t.field("range", &GunScriptNew::range);
    t.field("muzzleFlash", &GunScriptNew::muzzleFlash);
    t.field("differenceBetweenBulls", &GunScriptNew::differenceBetweenBulls);
    t.field("howMuchUpRotation", &GunScriptNew::howMuchUpRotation);
    t.field("timeToRotation", &GunScriptNew::timeToRotation);
    t.field("gunToUse", &GunScriptNew::gunToUse);
    t.field("M1911", &GunScriptNew::M1911);
    t.field("AK74", &GunScriptNew::AK74);
    t.field("Bennelli_M4", &GunScriptNew::Bennelli_M4);
    t.field("M4_8", &GunScriptNew::M4_8);
    t.field("M249", &GunScriptNew::M249);
    t.field("Uzi", &GunScriptNew::Uzi);
    t.field("M1911numOfBulls", &GunScriptNew::M1911numOfBulls);
    t.field("AK74numOfBulls", &GunScriptNew::AK74numOfBulls);
    t.field("Bennelli_M4numOfBulls", &GunScriptNew::Bennelli_M4numOfBulls);
    t.field("M4_8numOfBulls", &GunScriptNew::M4_8numOfBulls);
    t.field("M249numOfBulls", &GunScriptNew::M249numOfBulls);
    t.field("UzinumOfBulls", &GunScriptNew::UzinumOfBulls);
    t.field("impactEffects", &GunScriptNew::impactEffects);
    t.field("sensitivity", &GunScriptNew::sensitivity);
    t.method("changeGunInRunTime", &GunScriptNew::changeGunInRunTime);
    // The same name is used as a string by invoke(), isInvoking() and cancelInvoke(), so rename
    // them together.
    t.method("canStartShot", &GunScriptNew::canStartShot);
    t.method("loadGunByGun", &GunScriptNew::loadGunByGun);
}
