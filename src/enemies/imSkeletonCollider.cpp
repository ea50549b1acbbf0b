#include "enemies/imSkeletonCollider.h"

#include "enemies/Enemy.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/scene/transform.h"

void imSkeletonCollider::start() {
    // The nearest Enemy above the part: normally the hierarchy's root, but an enemy placed under
    // a grouping object ("Soldiers") still owns its parts.
    mySkeleton = gameObject().getComponentInParent<Enemy>();
    if (!mySkeleton)
        nf::logDebug("error");
}

void imSkeletonCollider::takeDamage(float damage) {
    // Null for an orphan part (already reported at start) or once the enemy is gone.
    if (Enemy* enemy = mySkeleton.get())
        enemy->TakeDamage(damage);
}

NF_COMPONENT(imSkeletonCollider) {
    t.method("takeDamage", &imSkeletonCollider::takeDamage);
}
