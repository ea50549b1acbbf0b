/*
 * Draws the wolf's health at start and counts it down hit by hit, leaving movement, bites and the
 * death sequence to the shared melee code.
 */
#include "enemies/WolfScript.h"

#include "platform/core/random.h"
#include "platform/reflect/registry.h"
#include "player/Controllers.h"

const MeleeAnimal::Kind WolfScript::kKind{
    EnemyKind::Wolf, 3, 15, 30, false, &Controllers::saveMoneyWhenKillAndUpdateCounterWolf};

void WolfScript::start() {
    health = static_cast<float>(nf::random().range(kHealthFrom, kHealthTo));
    startAnimal();
}

void WolfScript::TakeDamage(float damage) {
    health -= damage;
    // Once isDie is set, further hits still lower health but never start a second death.
    if (health > 0 || isDie)
        return;
    startDying();
}

NF_COMPONENT(WolfScript) {
    describeMeleeAnimal(t);
}
