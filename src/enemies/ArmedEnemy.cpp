/*
 * Gives the armed enemies their start, poses, state entries, gunfire and first step of dying.
 * startArmed() has to run first, as it draws the health and finds the player, agent and animator
 * used afterwards. In each state the entry flags let the entry actions run once per visit, while
 * aiming and firing repeat every tick. A hit goes through applyHit() and then startDyingIfDead(),
 * which schedules the "die" call that payForKill() cancels. References are tested before use, so
 * an enemy lacking a sound or an image still works.
 */
#include "enemies/ArmedEnemy.h"

#include "enemies/enemy_kinds.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "player/Controllers.h"
#include "player/hud/coinsEffectWhenKillEnemy.h"
#include "progress/kill_pay.h"

namespace {

void setShown(nf::GameObject* object, bool shown) {
    if (object)
        object->setActive(shown);
}

} // namespace

void ArmedEnemy::setPose(bool shooting) {
    setShown(gunShot.get(), shooting);
    setShown(gunAnimation.get(), !shooting);
}

void ArmedEnemy::showHealthBar(bool shown) {
    if (healthImage)
        healthImage->gameObject().setActive(shown);
    if (healthImage2)
        healthImage2->gameObject().setActive(shown);
}

void ArmedEnemy::stopAllAudio() {
    for (nf::AudioSource* source :
         {runAudio.get(), blowAudio.get(), gunAudio.get(), forGunAudio.get()})
        if (source)
            source->stop();
}

nf::Vec3 ArmedEnemy::playerPosition() const {
    if (const Controllers* player = target.get())
        return player->transform().position();
    // Without a player, distances to it come out as 0.
    return transform().position();
}

void ArmedEnemy::startArmed() {
    // All set, so whichever state comes first runs its entry.
    blowIsOff = shotIsOff = runingIsOff = true;
    health = healthSAVE = static_cast<float>(nf::random().range(kHealthDrawFrom, kHealthDrawTo));
    agent = getComponent<nf::NavMeshAgent>();
    ani = getComponent<nf::Animator>();
    target = nf::findFirst<Controllers>();
    rb = getComponent<nf::Rigidbody>();
    // The bar stays hidden until applyHit() shows it at the first hit.
    showHealthBar(false);
    if (muzzleFlash)
        muzzleFlash->pause();
    setPose(false);
    SAVElengthOfDieAnimation = lengthOfDieAnimation;
    stopAllAudio();
}

void ArmedEnemy::runing() {
    setPose(false);
    if (ani) {
        ani->setInteger(kRunParameter, 1);
        ani->setEnabled(true);
    }
    ShotDistance = SAVEShotDistance;
}

void ArmedEnemy::blow() {
    if (ani) {
        ani->setEnabled(true);
        ani->setInteger(kRunParameter, 1);
        ani->setInteger(kCloseParameter, 1);
    }
    setPose(false);
}

void ArmedEnemy::gunShoting() {
    // Taken from the saved distance, so repeated calls do not add up: 5 m always becomes 7.5 m.
    // runing() sets it back.
    ShotDistance = SAVEShotDistance * kShootingHold;
    if (ani) {
        // Switched off so that no animation plays over the default pose. The other poses and the
        // start of dying switch it on again, and a new pose would have to do so too.
        ani->setEnabled(false);
        ani->rebind();
    }
    setPose(true);
    if (muzzleFlash)
        muzzleFlash->pause();
}

void ArmedEnemy::dontMove() {
    if (ani) {
        ani->setEnabled(true);
        ani->setInteger(kRunParameter, 0);
    }
    setPose(false);
}

void ArmedEnemy::enterState(bool& entryFlag, std::initializer_list<nf::AudioSource*> stopped,
                            nf::AudioSource* playing) {
    // `entryFlag` refers to one of these three, so it has to be cleared after they are all set.
    blowIsOff = shotIsOff = runingIsOff = true;
    entryFlag = false;
    for (nf::AudioSource* source : stopped)
        if (source)
            source->stop();
    if (playing)
        playing->play();
}

void ArmedEnemy::enterRunOnce(bool clearPath) {
    if (!runingIsOff)
        return;
    enterState(runingIsOff, {blowAudio.get(), gunAudio.get(), forGunAudio.get()}, runAudio.get());
    runing();
    // Only at the entry; doing it every tick would wipe the destination the agent is walking to.
    if (clearPath && agent)
        agent->resetPath();
}

void ArmedEnemy::payForKill() {
    // Cancelled first, so that a payment made before the delay is over is not followed by a second
    // one.
    cancelInvoke("die");
    if (Controllers* player = target.get())
        player->payKillOf(rowOf(kind()).plural, progress::kSoldierPay);
}

void ArmedEnemy::shootTick() {
    if (shotIsOff) {
        enterState(shotIsOff, {runAudio.get(), blowAudio.get()}, forGunAudio.get());
        gunShoting();
        if (agent)
            agent->resetPath();
    }
    transform().lookAt(playerPosition() - nf::Vec3(0, kAimBelowPlayer, 0));
    Shot();
}

bool ArmedEnemy::fireShot(GunOdds odds) {
    // The upper bound is excluded: with a fireDraw of 5 the draw is 1 to 4, and one tick in four
    // fires. A fireDraw of 2 would never fire.
    randomShotOrNot = nf::random().range(1, odds.fireDraw);
    randomHitOrNot = nf::random().range(1, odds.aimDraw);
    if (randomShotOrNot != 2)
        return false;
    // A one-shot beside the source's own clip: shots overlap without a copy of the source.
    if (gunAudio && gunAudio->clip)
        gunAudio->playOneShot(gunAudio->clip);
    if (muzzleFlash)
        muzzleFlash->play();
    // The sound and flash have already played, so a false from here on is a shot seen and heard
    // that does no harm.
    if (randomHitOrNot != 4 || !firePointForRaycast)
        return false;
    const nf::Transform& from = firePointForRaycast->transform();
    hit = {};
    // Only the first thing met counts, so cover between the muzzle and the player stops the shot.
    if (!nf::Physics::raycast(from.position(), from.forward(), nf::kInfiniteDistance,
                              nf::kDefaultRaycastLayers, hit))
        return false;
    // The player's body carries a second collider ("thePlayerBox") that moves with it: a ray that
    // meets either has met the body.
    const nf::GameObject* met = hit.rigidbody ? &hit.rigidbody->gameObject() : hit.gameObject;
    return met && met->name == kPlayerBodyName;
}

bool ArmedEnemy::applyHit(float amount) {
    if (health <= 0)
        return false;
    health -= amount;
    showHealthBar(true);
    // The bar shows what is left of the drawn health: 120 less a hit of 30 fills it to 0.75.
    if (healthImage)
        healthImage->setFillAmount(healthSAVE > 0 ? health / healthSAVE : 0);
    return true;
}

void ArmedEnemy::startDyingIfDead() {
    // needToDie keeps further calls from scheduling a second "die" and bursting the coins again.
    if (health > 0 || needToDie)
        return;
    // The name has to match the one payForKill() cancels.
    invoke("die", lengthOfDieAnimation);
    needToDie = true;
    if (ani) {
        // An enemy killed while shooting has its animator off, and the death pose would not play
        // without this.
        ani->setEnabled(true);
        ani->setInteger(kRunParameter, 0);
        ani->setInteger(kEscapeParameter, 0);
        ani->setInteger(kCloseParameter, 0);
        ani->setInteger(kDieParameter, 1);
    }
    if (coinsUp) {
        coinsUp->setActive(true);
        if (auto* burst = coinsUp->getComponent<coinsEffectWhenKillEnemy>())
            burst->explo();
    }
}
