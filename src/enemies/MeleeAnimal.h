#pragma once
// What the spider and the wolf share: they roam between random navigation points, run to the
// ground point below the player once the player is closer than kChaseDistance, bite within
// their reach on a short timer, and on death pay the player, leave a fresh copy of themselves
// and vanish. The kinds differ only in the numbers and switches of their Kind.
#include "enemies/ChaseGoal.h"
#include "enemies/Enemy.h"
#include "platform/core/math.h"
#include "platform/physics/raycast_hit.h"
#include "platform/reflect/type_builder.h"

#include <string_view>

namespace nf {
class Animator;
class NavMeshAgent;
} // namespace nf
class Controllers;

class MeleeAnimal : public Enemy {
public:
    // Animation controller parameters (bools).
    static constexpr std::string_view kBiteParameter = "atk";
    static constexpr std::string_view kDieParameter = "die";
    static constexpr float kChaseDistance = 50;  // [Units: m] closer than this the animal chases
    static constexpr float kRoamArrival = 10;    // [Units: m] near its roaming point it picks anew
    static constexpr float kFirstBite = 0.8f;    // [Units: s] from reaching the player to the bite
    static constexpr float kBitePeriod = 1.734f; // [Units: s] repeat of the bite call (cancelled)
    static constexpr float kDeathLength = 1.1f;  // [Units: s] from the fatal hit to removal

    // Fields in declared order.
    nf::RaycastHit hit;              // the last downward ray under the player
    nf::Ref<nf::NavMeshAgent> agent; // own navigation agent
    nf::Vec3 travelMapTarget{0};     // [Units: m] the roaming or chasing destination
    nf::Ref<Controllers> player;     // the player, found by type at start
    nf::Ref<nf::Animator> ani;       // own animation controller ("atk", "die")
    bool isDie = false;              // killed; stops the behaviour

    bool dying() const override { return isDie; }

    // Roam, Chase or Bite by the distance to the player; the path is cleared while dying.
    void fixedUpdate() override;

    // The bite, run by the delayed call "downHealth": hurts the player while "atk" still holds,
    // then cancels the repeat, so each scheduling bites at most once.
    void downHealth();
    // Run by the delayed call "kill", kDeathLength after the fatal hit: pays, leaves a fresh
    // copy at this position and removes the animal.
    void kill();

protected:
    // The numbers and switches that tell the kinds apart.
    struct Kind {
        EnemyKind enemy;
        float reach;  // [Units: m] bites when closer than this
        int biteFrom; // bite damage: random [biteFrom, biteTo)
        int biteTo;
        bool chaseAtOnce; // sets the chase destination before the reach test too
        void (Controllers::*pay)();
    };
    explicit MeleeAnimal(const Kind& kind) : Enemy(kind.enemy), kind_(kind) {}

    // Placement on a random navigation point, the roaming target and the references.
    void startAnimal();
    // Called each tick within reach, before the bite is scheduled (the spider's sound).
    virtual void onBiteTick() {}
    // Shows the death, marks the animal dead and schedules "kill" (once).
    void startDying();

private:
    void roamTick();
    void chaseTick();

    const Kind& kind_;
    ChaseGoal chase_;
};

// The methods both animals offer by name (delayed calls, scene events).
template <class Animal> void describeMeleeAnimal(nf::TypeBuilder<Animal>& t) {
    t.method("TakeDamage", &Enemy::TakeDamage);
    t.method("downHealth", &MeleeAnimal::downHealth);
    t.method("kill", &MeleeAnimal::kill);
    t.method("standUp", &Enemy::standUp);
}
