#pragma once
// The soldier: the most numerous enemy. It stands on a random point of the navigation mesh,
// roams between random points, notices the player inside its view cone (or anywhere once hurt),
// chases, stops and shoots from mid range, strikes at close range, and after its death animation
// pays the player and is replaced by a fresh copy at a random point. During skeleton time
// (SkeletonTime) it notices the player from much farther away.
//
// The state is chosen afresh every physics tick from the distance to the player, tested in the
// order Roam (beyond AllowedDistance), Blow (within toClose), Shoot (within ShotDistance),
// Chase; Dying from the fatal hit until removal.
#include "enemies/ArmedEnemy.h"
#include "enemies/ChaseGoal.h"

#include <vector>

class EnemyController : public ArmedEnemy {
public:
    // [Units: degrees] An unhurt soldier sees the player only within this angle of its forward
    // direction (exactly this much still counts as seen).
    static constexpr float kNoticeHalfAngle = 70;
    // [Units: m] The distance an unseen player counts as.
    static constexpr float kUnseenDistance = 300;
    // [Units: m] A roaming soldier this near its roaming point picks the next one.
    static constexpr float kRoamArrival = 11;
    // [Units: s] Within a strike cycle, damage comes once less than this is left of it.
    static constexpr float kStrikeMoment = 1;
    // Strike damage: random [40, 60).
    static constexpr int kStrikeDamageFrom = 40;
    static constexpr int kStrikeDamageTo = 60;
    // Draws of start and of skeleton time: random [from, to).
    static constexpr int kNoticeFrom = 20, kNoticeTo = 30;
    static constexpr int kShotFrom = 10, kShotTo = 15;
    static constexpr int kNightNoticeFrom = 80, kNightNoticeTo = 200;
    static constexpr int kNightShotFrom = 8, kNightShotTo = 15;
    static constexpr GunOdds kOdds{15, 6};

    // Fields in declared order, after those of ArmedEnemy.
    float AllowedDistance = 20;           // [Units: m] notice distance; beyond it the soldier roams
    float SAVESAVEShotDistance = 0;       // [Units: m] shot distance drawn at start
    float SAVEAllowedDistance = 0;        // [Units: m] notice distance drawn at start
    float toClose = 2.5f;                 // [Units: m] strike distance
    float lengthOfBlowAnimation = 2.167f; // [Units: s] left of the current strike cycle
    float SAVElengthOfBlowAnimation = 2.167f; // [Units: s] length of one strike cycle
    // Population of soldiers, shared by all for the life of the process; replacements keep it.
    static int numOfSkeltonInGame;
    static constexpr int maxSkeltonInGame = 10; // no replacement at or above it
    bool blowIsOffAnimation = true; // the current strike cycle has not dealt its damage yet
    nf::Vec3 travelMapTarget{0};    // [Units: m] the current roaming point

    EnemyController();
    ~EnemyController() override;
    // Every soldier component of the running engine that exists, active or not, in creation
    // order.
    static const std::vector<EnemyController*>& all();

    // Draws health and distances, finds its parts and the player, takes event distances when
    // skeleton time is on, and moves to a random navigation point.
    void start() override;
    // The AI: one state per tick (see the header comment).
    void fixedUpdate() override;

    // Health, bar and wider distances; a fatal hit starts dying (once). A dead soldier ignores
    // further hits.
    void TakeDamage(float amount) override;
    // Skeleton time: event distances on; the ones drawn at start back.
    void activeSkeletonTime();
    void deactivateSkeletonTime();
    // Strike cycle, one Blow tick after the entry tick.
    void blowing();
    // Gunfire of one Shoot tick: 1 tick in 14 fires, 1 fired shot in 5 is aimed.
    void Shot() override;
    // Back to the values of a fresh soldier.
    void restartVerbals();
    // A fresh copy at this position while the population is under maxSkeltonInGame.
    void createMoreSkeletons();
    // Run by the delayed call "die", lengthOfDieAnimation after the fatal hit: pay, replace,
    // remove.
    void die();

private:
    void roamTick();
    void blowTick();
    void chaseTick();
    // [Units: m] The player's distance as the soldier perceives it (kUnseenDistance unseen).
    float noticedDistance() const;

    ChaseGoal chase_;
    // The list it is counted in: that of the engine it was made in, so that it leaves the same
    // list whichever engine runs when it goes.
    std::vector<EnemyController*>* census_;
};
