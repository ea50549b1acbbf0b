#pragma once
// The enemies alive in a scene (active and not dying), by kind, and whether the night event is
// on: the enemy figures of the --stats report's game line.
#include "enemies/enemy_kinds.h"

namespace nf {
class Scene;
}

struct EnemyCensus {
    PerEnemyKind<int> alive{}; // at each kind's kindIndex

    int aliveOf(EnemyKind kind) const { return alive[kindIndex(kind)]; }

    static EnemyCensus of(const nf::Scene& scene);
};

// The active skeleton-time controller's event flag; false without one (it is switched off when
// the player dies).
bool skeletonTimeIsOn(const nf::Scene& scene);
