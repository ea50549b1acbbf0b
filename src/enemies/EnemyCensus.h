#pragma once
// The enemies alive in a scene (active and not dying), by kind, and whether the night event is
// on: the enemy figures of the --stats report's game line.
namespace nf {
class Scene;
}
class ArmedEnemy;
class MeleeAnimal;

struct EnemyCensus {
    int soldiers = 0;
    int guards = 0;
    int spiders = 0;
    int wolves = 0;

    static EnemyCensus of(const nf::Scene& scene);
};

// Whether an enemy has taken its fatal hit and is dying: the census counts it no more.
bool isDying(const ArmedEnemy& enemy);
bool isDying(const MeleeAnimal& animal);

// The active skeleton-time controller's event flag; false without one (it is switched off when
// the player dies).
bool skeletonTimeIsOn(const nf::Scene& scene);
