/*
 * Queues the removal when the component is enabled, so one that stays disabled on a template never
 * removes it.
 */
#include "projectiles/DestroyAfterTimeParticle.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

void DestroyAfterTimeParticle::onEnable() {
    nf::destroy(&gameObject(), timeToDestroy);
}

NF_COMPONENT(DestroyAfterTimeParticle) {
    t.field("timeToDestroy", &DestroyAfterTimeParticle::timeToDestroy);
}
