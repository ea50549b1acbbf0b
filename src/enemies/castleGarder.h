#pragma once
// The castle guard: an armed enemy posted at the castle. It walks back and forth between where
// it stands at start (`First`) and one fixed point (`Last`), and shoots whenever the player is
// within its shot distance, hurt or not. No view cone, no chase, no strike; no part in skeleton
// time; not replaced when it dies, so each kill removes one guard for good.
#include "enemies/ArmedEnemy.h"

class castleGarder : public ArmedEnemy {
public:
    static constexpr float kShotDistance = 25; // [Units: m] fixed; grows by half while shooting
    // [Units: m] A patrolling guard this near its patrol end turns to the other one.
    static constexpr float kPatrolArrival = 1;
    static constexpr GunOdds kOdds{10, 10};
    // [Units: degrees] one step of moveUpRotation's tilt of the shooting rifle.
    static constexpr float kTiltStep = 0.2f;

    // Fields in declared order, after those of ArmedEnemy.
    nf::Vec3 First{0};  // [Units: m] position at start; one patrol end
    nf::Vec3 Last{0};   // [Units: m] (editor) the other patrol end
    nf::Vec3 helper{0}; // [Units: m] the patrol end it walks to
    bool needToMoveUpRotation = false;
    float timeToRotation = 0.5f;     // [Units: s] left of the tilt
    float SAVEtimeToRatation = 0.5f; // [Units: s] length of the tilt

    castleGarder();

    // Remembers its post, draws its health, finds its parts and the player; it is not moved.
    void start() override;
    // Shoot within ShotDistance, otherwise Patrol.
    void fixedUpdate() override;

    // Health and bar only (its distances never change); a fatal hit starts dying (once).
    void TakeDamage(float amount) override;
    // Gunfire of one Shoot tick: 1 tick in 9 fires, 1 fired shot in 9 is aimed.
    void Shot() override;
    // Tilts the shooting rifle up then down over timeToRotation (nothing in the game calls it).
    void moveUpRotation();
    // Run by the delayed call "die": pays the kill and removes the guard.
    void die();

private:
    void patrolTick();
};
