/*
 * Adds a bite sound and a one-hit death to the shared melee behaviour; the damage amount is
 * ignored.
 */
#include "enemies/spiderScript.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/registry.h"
#include "player/Controllers.h"

const MeleeAnimal::Kind spiderScript::kKind{
    EnemyKind::Spider, 2, 10, 30, true, &Controllers::saveMoneyWhenKillAndUpdateCounterSpider};

void spiderScript::start() {
    startAnimal();
    audio = getComponent<nf::AudioSource>();
}

void spiderScript::onBiteTick() {
    if (audio)
        audio->play();
}

void spiderScript::TakeDamage(float) {
    if (auto* animator = getComponent<nf::Animator>())
        animator->setBool(kDieParameter, true);
    // A pending "kill" call marks a spider that is already dying, so repeated hits do not schedule
    // its death again.
    if (isInvoking("kill"))
        return;
    startDying();
}

NF_COMPONENT(spiderScript) {
    describeMeleeAnimal(t);
}
