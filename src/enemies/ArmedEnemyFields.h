/*
 * Registers the shared ArmedEnemy members by name on the type builder of a concrete enemy, which
 * calls this from its own registration and then adds what is its own. The names are the link to
 * scene data and to calls by name, so a renamed string breaks both.
 */
#pragma once
// The scene-file fields that the soldier and the castle guard share (their editor-set
// references and tuning values), registered for either type.
#include "enemies/ArmedEnemy.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"

template <class T> void describeArmedEnemy(nf::TypeBuilder<T>& t) {
    t.field("healthImage", &ArmedEnemy::healthImage);
    t.field("healthImage2", &ArmedEnemy::healthImage2);
    t.field("ShotDistance", &ArmedEnemy::ShotDistance);
    t.field("gunAnimation", &ArmedEnemy::gunAnimation);
    t.field("gunShot", &ArmedEnemy::gunShot);
    t.field("health", &ArmedEnemy::health);
    t.field("lengthOfDieAnimation", &ArmedEnemy::lengthOfDieAnimation);
    t.field("muzzleFlash", &ArmedEnemy::muzzleFlash);
    t.field("firePointForRaycast", &ArmedEnemy::firePointForRaycast);
    t.field("runAudio", &ArmedEnemy::runAudio);
    t.field("blowAudio", &ArmedEnemy::blowAudio);
    t.field("gunAudio", &ArmedEnemy::gunAudio);
    t.field("forGunAudio", &ArmedEnemy::forGunAudio);
    t.field("coinsUp", &ArmedEnemy::coinsUp);
    t.method("runing", &ArmedEnemy::runing);
    t.method("blow", &ArmedEnemy::blow);
    t.method("gunShoting", &ArmedEnemy::gunShoting);
    t.method("dontMove", &ArmedEnemy::dontMove);
    // A pointer to a virtual method still reaches the derived TakeDamage. "standUp" has to be
    // registered because Enemy::pushEnemy invokes it by that name.
    t.method("TakeDamage", &Enemy::TakeDamage);
    t.method("standUp", &Enemy::standUp);
}
