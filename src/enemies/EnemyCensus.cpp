/*
 * Counts the living enemies of each kind by walking the scene's components and leaving out the
 * dying ones; the isDying overload is chosen by the enemy's base class.
 */
#include "enemies/EnemyCensus.h"

#include "enemies/EnemyController.h"
#include "enemies/SkeletonTime.h"
#include "enemies/WolfScript.h"
#include "enemies/castleGarder.h"
#include "enemies/spiderScript.h"
#include "platform/scene/scene.h"

namespace {

template <class Kind> int alive(const nf::Scene& scene) {
    int n = 0;
    for (const Kind* enemy : scene.findAll<Kind>())
        n += !isDying(*enemy);
    return n;
}

} // namespace

bool isDying(const ArmedEnemy& enemy) {
    return enemy.needToDie;
}

bool isDying(const MeleeAnimal& animal) {
    return animal.isDie;
}

EnemyCensus EnemyCensus::of(const nf::Scene& scene) {
    // The values fill the struct by position, so their order must match its fields: soldiers,
    // guards, spiders, wolves.
    return {alive<EnemyController>(scene), alive<castleGarder>(scene), alive<spiderScript>(scene),
            alive<WolfScript>(scene)};
}

bool skeletonTimeIsOn(const nf::Scene& scene) {
    const SkeletonTime* night = scene.findFirst<SkeletonTime>();
    return night && night->isTime;
}
