#pragma once
// What the two armed enemies (the roaming soldier and the castle guard) share: the floating
// health bar, the rifle with its two poses, the four sound sources, the coin burst, the pose
// operations, gunfire and the start of dying. Each derived class adds its own state choice.
#include "enemies/Enemy.h"
#include "platform/core/math.h"
#include "platform/physics/raycast_hit.h"

#include <initializer_list>
#include <string_view>

namespace nf {
class Animator;
class AudioSource;
class GameObject;
class Image;
class NavMeshAgent;
class ParticleSystem;
} // namespace nf
class Controllers;

class ArmedEnemy : public Enemy {
public:
    // Animation controller parameters (integers).
    static constexpr std::string_view kRunParameter = "runParameter";
    static constexpr std::string_view kCloseParameter = "toClose";
    static constexpr std::string_view kEscapeParameter = "escape";
    static constexpr std::string_view kDieParameter = "Die";
    // The body object that aimed shots must hit to hurt.
    static constexpr std::string_view kPlayerBodyName = "thePlayer";
    // [Units: m] Shoot faces the point this far below the player's position.
    static constexpr float kAimBelowPlayer = 1;
    // A shooting enemy keeps shooting out to this multiple of its saved shot distance.
    static constexpr float kShootingHold = 1.5f;
    // Health at start: a whole-number draw with these bounds, in this order (100 to 150).
    static constexpr int kHealthDrawFrom = 150;
    static constexpr int kHealthDrawTo = 100;

    // Fields in declared order. (editor) marks references set in the scene; the rest are found
    // or drawn at start.
    nf::Ref<nf::Image> healthImage;  // (editor) the bar's fill, fill fraction health / healthSAVE
    nf::Ref<nf::Image> healthImage2; // (editor) the bar's frame, shown and hidden with it
    float ShotDistance = 5;          // [Units: m] within it (and outside toClose) it shoots
    float SAVEShotDistance = 5;      // [Units: m] the shot distance of start; base of the hold
    nf::Ref<nf::Animator> ani;       // own animation controller
    nf::Ref<nf::GameObject> gunAnimation; // (editor) rifle shown while running or striking
    nf::Ref<nf::GameObject> gunShot;      // (editor) rifle shown while shooting
    float health = 100;                   // [Units: health points] drawn at start
    bool needToDie = false;               // set once health reaches 0; stops the AI
    float lengthOfDieAnimation = 2.167f;  // [Units: s] from the fatal hit to payment and removal
    float SAVElengthOfDieAnimation = 2.167f;
    nf::Ref<nf::ParticleSystem> muzzleFlash;     // (editor)
    int randomShotOrNot = 0;                     // the last fire draw
    int randomHitOrNot = 0;                      // the last aim draw
    nf::RaycastHit hit;                          // the last aimed shot's ray result
    nf::Ref<nf::GameObject> firePointForRaycast; // (editor) aimed shots start here, along forward
    // Entry flags: true while the state's entry actions have yet to run on its next visit.
    bool blowIsOff = true;
    bool shotIsOff = true;
    bool runingIsOff = true;
    nf::Ref<Controllers> target;          // the player, found by type at start
    nf::Ref<nf::NavMeshAgent> agent;      // own navigation agent
    nf::Ref<nf::AudioSource> runAudio;    // (editor)
    nf::Ref<nf::AudioSource> blowAudio;   // (editor)
    nf::Ref<nf::AudioSource> gunAudio;    // (editor) copied for every shot
    nf::Ref<nf::AudioSource> forGunAudio; // (editor) the shooting stance
    nf::Ref<nf::GameObject> coinsUp;      // (editor) carries the coin burst
    float healthSAVE = 100; // [Units: health points] health at start; the bar's divisor

    bool dying() const override { return needToDie; }

    // Pose operations.
    // Run pose: rifle in hand, "runParameter" 1, shot distance back to the saved one.
    void runing();
    // Strike pose: "runParameter" 1 and "toClose" 1.
    void blow();
    // Shooting stance: the shot distance grows to kShootingHold x saved; the animation
    // controller is off and back at its default pose; the shooting rifle shows.
    void gunShoting();
    // Stand: "runParameter" 0 (nothing in the game calls it).
    void dontMove();
    // One shooting tick's fire and aim draws (see GunOdds).
    virtual void Shot() = 0;

protected:
    explicit ArmedEnemy(EnemyKind kind) : Enemy(kind) {}

    // The odds of one Shoot tick: fire when random [1, fireDraw) gives 2, aim a fired shot when
    // random [1, aimDraw) gives 4; an aimed shot that meets the player's body hurts by random
    // [10, 20).
    struct GunOdds {
        int fireDraw;
        int aimDraw;
    };
    static constexpr int kHitDamageFrom = 10;
    static constexpr int kHitDamageTo = 20;

    // The start steps both share: entry flags, health draw, references, hidden bar, rifle
    // poses, saved die length and silent sources.
    void startArmed();
    // The run entry shared by every moving state, when this tick enters one (runingIsOff);
    // `clearPath` then also ends the agent's path.
    void enterRunOnce(bool clearPath);
    // A state's entry: its own flag cleared and the other two set (so each of them runs its
    // entry on its next visit); `stopped` silenced, then `playing` started.
    void enterState(bool& entryFlag, std::initializer_list<nf::AudioSource*> stopped,
                    nf::AudioSource* playing);
    // Pays the player for the kill, once: the pending "die" call is cancelled.
    void payForKill();
    // The Shoot state's tick: the entry once per visit, then face the player and Shot().
    void shootTick();
    // Fires by `odds`; true when an aimed shot hit the player's body (the caller then hurts).
    bool fireShot(GunOdds odds);
    // Health and bar for a hit; false when the enemy was already dead and the hit is ignored.
    bool applyHit(float amount);
    // After a hit: starts dying when health has run out (once): die() is called by name after
    // lengthOfDieAnimation, the death pose plays and the coins burst.
    void startDyingIfDead();
    // Shows or hides the floating bar.
    void showHealthBar(bool shown);
    void stopAllAudio();
    void setPose(bool shooting);
    // Distance and position of the player's body; the enemy's own position without a player.
    nf::Vec3 playerPosition() const;
};
