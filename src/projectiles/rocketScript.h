#pragma once
// The flying rocket: an active copy of the launcher's rocket template. It starts at the
// launcher's fire point, spins and flies straight on every physics tick, and explodes when its
// lifetime runs out, when its look-ahead ray meets an obstacle, when there is no ground below it,
// or one tick after it touches an enemy's hit-box. The blast hurts every hit-box and the player's
// box within 5 m, shows the explosion effect and sound, and the rocket is removed 5 s later.
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"

namespace nf {
class AudioSource;
class ParticleSystem;
} // namespace nf

class rocketScript : public nf::Component {
public:
    static constexpr float kBlastRadius = 5;     // [Units: m]
    static constexpr float kSpinPerTick = 2;     // [Units: deg] about the rocket's forward axis
    static constexpr float kRemoveAfter = 5;     // [Units: s] after the explosion
    static constexpr float kContactDamage = 150; // to a hit-box the rocket touches
    static constexpr int kHitBoxDamageFrom = 70; // blast damage per hit-box: random [70, 120)
    static constexpr int kHitBoxDamageTo = 120;
    static constexpr int kPlayerDamageFrom = 10; // blast damage to the player: random [10, 100)
    static constexpr int kPlayerDamageTo = 100;
    static constexpr float kFlameStartSpeed = 3; // [Units: m/s] of the explosion's particles
    // [Units: m] reach of the look-ahead ray. An endless ray would set the rocket off at launch
    // whenever anything at all lies ahead (a wall across the map, the ground at a low aim); this
    // reach sees what the rocket meets within its next few ticks at its usual speeds.
    static constexpr float kLookAhead = 1;

    nf::Ref<nf::GameObject> FirePoint;       // (editor) the launcher's muzzle: starting pose
    nf::Ref<nf::ParticleSystem> muzzleFlash; // (editor) the explosion effect, hidden in flight
    nf::Ref<nf::GameObject> ExplosionPoint;  // (editor) origin and direction of the look-ahead
    float timeRocket = 3;                    // [Units: s] lifetime left (editor)
    float SAVETimeRocket = 0;                // [Units: s] lifetime at start
    float speedOfRocket = 8;                 // [Units: m/s] (editor); negated at start
    nf::Ref<nf::AudioSource> Explosen;       // (editor) the explosion sound
    nf::Ref<nf::AudioSource> beforeExplosen; // (editor) the flight sound
    bool needToStop = false;                 // exploded: the flight is over
    nf::RaycastHit hit;                      // the last look-ahead ray
    nf::RaycastHit gravityHit;               // the last ground ray

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const nf::Collision& collision) override;

private:
    // Whether the look-ahead ray meets an obstacle, or there is no ground below.
    bool hitObject();
    void explode();
    void ExplosionDamageRadius(nf::Vec3 center, float radius);
};
