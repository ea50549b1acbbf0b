/*
 * Counts a scene's living enemies by kind in one pass, and reads whether the night event is
 * running.
 */
#include "enemies/EnemyCensus.h"

#include "enemies/Enemy.h"
#include "enemies/SkeletonTime.h"
#include "platform/scene/scene.h"

EnemyCensus EnemyCensus::of(const nf::Scene& scene) {
    EnemyCensus census;
    // A living enemy adds 1 to its kind's count, a dying one 0.
    for (const Enemy* enemy : scene.findAll<Enemy>())
        census.alive[kindIndex(enemy->kind())] += !enemy->dying();
    return census;
}

bool skeletonTimeIsOn(const nf::Scene& scene) {
    const SkeletonTime* night = scene.findFirst<SkeletonTime>();
    return night && night->isTime;
}
