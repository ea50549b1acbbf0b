/*
 * Flies a rocket from the launcher's muzzle to a single explosion. Each physics tick moves it,
 * shortens its life and then tests for an obstacle or missing ground; any of these leads to
 * explode(), which deals the damage, swaps flight for blast effects and schedules the removal. A
 * touched hit-box does not explode the rocket directly but runs its lifetime out, so the next tick
 * does it. needToStop ends the flight, so the blast happens once although the object stays for a
 * while.
 */
#include "projectiles/rocketScript.h"

#include "enemies/imSkeletonCollider.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/reflect/registry.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "player/Controllers.h"
#include "player/camera/CameraShake.h"

namespace {

// The rocket's own objects and the player's body never set it off.
bool passesLookAhead(const std::string& name) {
    // The prefix test also covers rocket copies whose names carry a suffix; the other two names
    // must match exactly.
    return name == "thePlayer" || name == "Explosion Point" || name.starts_with("rocketForShot");
}

} // namespace

void rocketScript::start() {
    transform().setLocalScale(nf::Vec3(0));
    if (nf::ParticleSystem* flame = muzzleFlash.get())
        flame->startSpeed = kFlameStartSpeed;
    // The flight follows the negative of the object's forward axis: a speed of 8 becomes -8, and a
    // 0.02 s tick moves it 0.16 m backwards along that axis. The editor value therefore stays
    // positive.
    speedOfRocket = -speedOfRocket;
    SAVETimeRocket = timeRocket;
    if (nf::ParticleSystem* flame = muzzleFlash.get()) {
        flame->gameObject().setActive(false);
        flame->pause();
    }
    transform().setLocalScale(nf::Vec3(1));
    if (nf::AudioSource* flight = beforeExplosen.get())
        flight->play();
    if (const nf::GameObject* muzzle = FirePoint.get())
        transform().setPositionAndRotation(muzzle->transform().position(),
                                           muzzle->transform().rotation());
}

void rocketScript::fixedUpdate() {
    if (needToStop)
        return;
    const float step = nf::Time::fixedDeltaTime();
    transform().rotate(nf::kForward, kSpinPerTick);
    transform().translate(transform().forward() * step * speedOfRocket, nf::Space::World);
    timeRocket -= step;
    // Tested after the move, so the rays start from this tick's new position; when the time is up
    // they are not cast at all.
    if (timeRocket <= 0 || hitObject())
        explode();
}

bool rocketScript::hitObject() {
    if (const nf::GameObject* ahead = ExplosionPoint.get()) {
        const nf::Transform& at = ahead->transform();
        if (nf::Physics::raycast(at.position(), at.forward(), kLookAhead, nf::kDefaultRaycastLayers,
                                 hit) &&
            !passesLookAhead(hit.gameObject->name)) {
            nf::logDebug(hit.gameObject->name);
            return true;
        }
    }
    // Cleared first so that a miss cannot leave the previous tick's ground distance behind. The
    // ray's own result is not used: a distance of 0 or less counts as no ground.
    gravityHit = nf::RaycastHit{};
    nf::Physics::raycast(transform().position(), -nf::kUp, nf::kInfiniteDistance,
                         nf::kDefaultRaycastLayers, gravityHit);
    return gravityHit.distance <= 0;
}

void rocketScript::explode() {
    ExplosionDamageRadius(transform().position(), kBlastRadius);
    timeRocket = SAVETimeRocket;
    if (nf::ParticleSystem* flame = muzzleFlash.get()) {
        // The effect was switched off in start(), so its object has to be active again before it
        // can play.
        flame->gameObject().setActive(true);
        flame->play();
    }
    // Hides the rocket by shrinking it, since the object itself remains until the delayed removal.
    transform().setLocalScale(nf::Vec3(0));
    if (nf::AudioSource* flight = beforeExplosen.get())
        flight->stop();
    if (nf::AudioSource* blast = Explosen.get())
        blast->play();
    needToStop = true;
    nf::destroy(&gameObject(), kRemoveAfter);
    // Every blast jolts the view, near or far.
    if (CameraShake* shake = nf::findFirst<CameraShake>())
        shake->shot();
}

void rocketScript::ExplosionDamageRadius(nf::Vec3 center, float radius) {
    // Damage is rolled per collider and does not fall off with distance: an enemy with three
    // hit-boxes in reach is dealt three separate rolls, 210 to 357 in total.
    for (nf::Collider* collider : nf::Physics::overlapSphere(center, radius)) {
        nf::GameObject& object = collider->gameObject();
        if (imSkeletonCollider* box = object.getComponent<imSkeletonCollider>()) {
            box->takeDamage(
                static_cast<float>(nf::random().range(kHitBoxDamageFrom, kHitBoxDamageTo)));
        } else if (object.name == "thePlayerBox") {
            if (Controllers* player = nf::findFirst<Controllers>())
                player->hurtBy(GameLedger::kRocket, static_cast<float>(nf::random().range(
                                                        kPlayerDamageFrom, kPlayerDamageTo)));
        }
    }
}

void rocketScript::onCollisionEnter(const nf::Collision& collision) {
    if (imSkeletonCollider* box = collision.gameObject->getComponent<imSkeletonCollider>()) {
        box->takeDamage(kContactDamage);
        // Any value at or below zero would do, as the next tick only subtracts from it. The
        // touched box can then take the blast on top of the contact damage: 150 plus 70 to 119.
        timeRocket = -1;
    }
}

NF_COMPONENT(rocketScript) {
    t.field("FirePoint", &rocketScript::FirePoint);
    t.field("muzzleFlash", &rocketScript::muzzleFlash);
    t.field("ExplosionPoint", &rocketScript::ExplosionPoint);
    t.field("timeRocket", &rocketScript::timeRocket);
    t.field("speedOfRocket", &rocketScript::speedOfRocket);
    t.field("Explosen", &rocketScript::Explosen);
    t.field("beforeExplosen", &rocketScript::beforeExplosen);
}
