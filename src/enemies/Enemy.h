#pragma once
// What every enemy has in common: its kind, whether it is dying, the damage interface that guns,
// shotgun pellets, rockets and cars call on whatever enemy they hit, and the knock-back of a car
// running it over. Soldiers, castle guards, spiders and wolves derive from it; every ray or
// contact finds the enemy it met with Enemy::owning.
#include "enemies/enemy_kinds.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/component.h"

namespace nf {
class GameObject;
}

class Enemy : public nf::Component {
public:
    // Every enemy object, and its hit-boxes, sit on this layer.
    static constexpr int kEnemyLayer = 10;
    // [Units: N per car speed unit] of the run-over push, along up and then along forward.
    static constexpr float kPushForcePerSpeed = 70;
    // [Units: s] A pushed enemy flies free of its navigation agent this long, then stands up.
    static constexpr float kKnockedDownSeconds = 1.5f;

    nf::Ref<nf::Rigidbody> rb; // the enemy's own rigid body, looked up on its object

    // The enemy that a collider's object belongs to: the nearest Enemy on it or above it (an
    // enemy's colliders sit on hit-boxes below its root, and an enemy placed under a grouping
    // object still owns its parts); null for an object that is no enemy's.
    static Enemy* owning(const nf::GameObject& part);

    EnemyKind kind() const { return kind_; }
    // From its fatal hit until it is gone: it does nothing more, and counts as alive no more.
    virtual bool dying() const = 0;

    // Applies `damage` (health points, >= 0); what follows is each enemy's own behaviour.
    virtual void TakeDamage(float damage) = 0;

    // A car hit the enemy at `carSpeed`: it is pushed up and forward by continuous forces of
    // carSpeed x kPushForcePerSpeed each and takes carSpeed as damage. An enemy whose agent
    // carries a kinematic body is first knocked down: let go (dynamic, agent off) so the push
    // can throw it; standUp() takes it back kKnockedDownSeconds later.
    void pushEnemy(float carSpeed);
    // After a push: upright, kinematic again and back on its agent (called by name).
    void standUp();
    // From a push that let the enemy go until it stands up.
    bool knockedDown() const { return knockedDown_; }

    // Looks up `rb` (a debug line "error !" without one); the concrete enemies replace this
    // with their own start step.
    void start() override;

protected:
    explicit Enemy(EnemyKind kind) : kind_(kind) {}

    // Looks up `rb` on the own object; false when there is none.
    bool findBody();
    // A copy of this enemy at its place, to take its place when it dies: it starts as the scene
    // made it, standing on its agent, even when a car had knocked this one down.
    nf::GameObject& spawnReplacement();

private:
    const EnemyKind kind_;
    bool knockedDown_ = false;
};
