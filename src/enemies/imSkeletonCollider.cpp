#include "enemies/imSkeletonCollider.h"

#include "enemies/Enemy.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/scene/transform.h"

void imSkeletonCollider::start() {
    mySkeleton = Enemy::owning(gameObject());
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
