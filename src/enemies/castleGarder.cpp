/*
 * Each physics tick the guard either shoots or patrols, chosen only by its distance to the player,
 * and does neither once needToDie is set. The shared armed-enemy code supplies the shooting tick,
 * the hit handling and the dying. Shot and die are registered by name, so renaming them would
 * break calls made by that name.
 */
#include "enemies/castleGarder.h"

#include "enemies/ArmedEnemyFields.h"
#include "enemies/enemy_kinds.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "player/Controllers.h"

castleGarder::castleGarder() : ArmedEnemy(EnemyKind::Guard) {
    ShotDistance = SAVEShotDistance = kShotDistance;
}

void castleGarder::start() {
    First = helper = transform().position();
    startArmed();
    // Taken again after startArmed so that the saved distance matches the ShotDistance in force
    // once the start is complete.
    SAVEShotDistance = ShotDistance;
}

void castleGarder::fixedUpdate() {
    if (needToDie)
        return;
    if (glm::distance(transform().position(), playerPosition()) <= ShotDistance)
        shootTick();
    else
        patrolTick();
}

void castleGarder::patrolTick() {
    enterRunOnce(true);
    if (!agent)
        return;
    // On the first patrol tick helper is still First, where the guard stands, so the distance is
    // near 0 and it sets off for Last. Having no path also swaps ends, so a guard without a route
    // tries the other one.
    if (glm::distance(transform().position(), helper) < kPatrolArrival || !agent->hasPath()) {
        // Exact comparison works because helper is only ever a copy of First or Last.
        helper = helper == First ? Last : First;
        agent->setDestination(helper);
    }
}

void castleGarder::Shot() {
    if (!fireShot(kOdds))
        return;
    nf::logDebug("castle damage");
    if (Controllers* player = target.get())
        player->hurtBy(rowOf(kind()).plural,
                       static_cast<float>(nf::random().range(kHitDamageFrom, kHitDamageTo)));
}

void castleGarder::TakeDamage(float amount) {
    if (applyHit(amount))
        startDyingIfDead();
}

void castleGarder::moveUpRotation() {
    needToMoveUpRotation = true;
    if (gunShot) {
        // With 0.5 s in all, the tilt is -0.2 degrees a call while 0.25 s or more remain, then
        // +0.2.
        const float tilt = timeToRotation >= SAVEtimeToRatation * 0.5f ? -kTiltStep : kTiltStep;
        gunShot->transform().rotate(nf::Vec3(tilt, 0, 0));
    }
    timeToRotation -= nf::Time::deltaTime();
    if (timeToRotation <= 0) {
        needToMoveUpRotation = false;
        // Rewound so that a later tilt starts from its full length.
        timeToRotation = SAVEtimeToRatation;
    }
}

void castleGarder::die() {
    payForKill();
    nf::destroy(&gameObject());
}

NF_COMPONENT(castleGarder) {
    describeArmedEnemy(t);
    t.field("Last", &castleGarder::Last);
    t.field("timeToRotation", &castleGarder::timeToRotation);
    t.method("die", &castleGarder::die);
    t.method("Shot", &castleGarder::Shot);
    t.method("moveUpRotation", &castleGarder::moveUpRotation);
}
