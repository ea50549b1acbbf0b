/*
 * Drives the roaming, chasing, biting and death shared by the melee animals. Each physics tick
 * compares the distance to the player with kChaseDistance and then with the kind's reach, while
 * bites and removal run as delayed calls by name. startAnimal() must come first, as the tick does
 * nothing without the player reference. The Kind is held by reference and must outlive the animal.
 */
#include "enemies/MeleeAnimal.h"

#include "enemies/AgentRandom.h"
#include "enemies/enemy_kinds.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "player/Controllers.h"

void MeleeAnimal::startAnimal() {
    AgentRandom::placeOnRandomPoint(transform(), "load");
    travelMapTarget = transform().position();
    player = nf::findFirst<Controllers>();
    agent = getComponent<nf::NavMeshAgent>();
    ani = getComponent<nf::Animator>();
    rb = getComponent<nf::Rigidbody>();
}

void MeleeAnimal::fixedUpdate() {
    if (isDie) {
        if (agent)
            agent->resetPath();
        return;
    }
    const Controllers* target = player.get();
    if (!target)
        return;
    if (glm::distance(transform().position(), target->transform().position()) >= kChaseDistance)
        roamTick();
    else
        chaseTick();
}

void MeleeAnimal::roamTick() {
    if (ani)
        ani->setBool(kBiteParameter, false);
    if (agent && AgentRandom::roam(*agent, travelMapTarget, kRoamArrival))
        chase_.forget();
}

void MeleeAnimal::chaseTick() {
    const nf::Vec3 playerAt = player->transform().position();
    hit = {};
    nf::Physics::raycast(playerAt, nf::Vec3(0, -1, 0), nf::kInfiniteDistance,
                         nf::kDefaultRaycastLayers, hit);
    // Moves the goal from the player down to the surface below: a player at height 3 with ground
    // 1.5 under them gives a goal at height 1.5.
    travelMapTarget = playerAt - nf::Vec3(0, hit.distance, 0);
    if (kind_.chaseAtOnce && agent)
        chase_.follow(*agent, travelMapTarget);
    if (glm::distance(transform().position(), playerAt) >= kind_.reach) {
        if (ani)
            ani->setBool(kBiteParameter, false);
        if (agent)
            chase_.follow(*agent, travelMapTarget);
        return;
    }
    if (ani)
        ani->setBool(kBiteParameter, true);
    onBiteTick();
    // This runs every tick within reach, so the check keeps a pending bite from being scheduled
    // again. The bite lands after 0.8 s and cancels its own repeat, and a later tick within reach
    // schedules the next.
    if (!isInvoking("downHealth"))
        invokeRepeating("downHealth", kFirstBite, kBitePeriod);
    if (agent)
        agent->resetPath();
}

void MeleeAnimal::downHealth() {
    // Leaving the reach clears the bite parameter, so a player who has got away by now is not
    // hurt.
    if (ani && ani->getBool(kBiteParameter))
        if (Controllers* target = player.get())
            target->hurtBy(rowOf(kind()).plural,
                           static_cast<float>(nf::random().range(kind_.biteFrom, kind_.biteTo)));
    cancelInvoke("downHealth");
}

// Must run once per animal, because each call schedules another kill(), which pays and makes a
// copy.
void MeleeAnimal::startDying() {
    ani = getComponent<nf::Animator>();
    if (ani)
        ani->setBool(kDieParameter, true);
    isDie = true;
    invoke("kill", kDeathLength);
}

void MeleeAnimal::kill() {
    ani = getComponent<nf::Animator>();
    player = nf::findFirst<Controllers>();
    if (ani) {
        ani->setBool(kDieParameter, false);
        ani->setBool(kBiteParameter, false);
    }
    if (Controllers* target = player.get())
        (target->*kind_.pay)();
    spawnReplacement();
    nf::destroy(&gameObject());
}
