#pragma once
// A particle effect (muzzle flash, explosion, blood, coin sparkle): small camera-facing
// sprites that fly out of the object's position in a cone about its forward axis, age, fade
// towards `endColor` and die. Particles live in world space, so a moving or shrinking parent
// leaves the ones already out where they are. Runs on scaled game time: at time scale 0 it
// freezes. Random draws come from its own generator, seeded from the game's random source
// when it wakes (or from `randomSeed`), so the same seed gives the same effect.
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/render_world.h"
#include "platform/scene/component.h"

#include <cstdint>
#include <vector>

namespace nf {

struct Particle {
    Vec3 position;  // [Units: m] world
    Vec3 velocity;  // [Units: m/s]
    float age;      // [Units: s]
    float lifetime; // [Units: s]
    float size;     // [Units: m] across, at birth
};

class ParticleSystem : public RenderListed<ParticleSystem> {
public:
    float duration = 1;      // [Units: s] [Limit: > 0] one emission cycle
    bool looping = true;     // cycles again after `duration`; otherwise emission ends there
    bool playOnAwake = true; // plays each time its object becomes active
    float startLifetime = 1; // [Units: s]
    float startSpeed = 5;    // [Units: m/s]
    float startSize = 0.2f;  // [Units: m]
    Color startColor{1};
    Color endColor{1, 1, 1, 0}; // colour at the end of a particle's life
    float endSizeFactor = 1;    // size at the end of life, as a multiple of the start size
    float emissionRate = 10;    // [Units: 1/s] particles per second while emitting
    int burstCount = 0;         // particles emitted at once at the start of each cycle
    float gravity = 0;          // multiple of the world's gravity (9.81 m/s^2 down)
    float spreadAngle = 25;     // [Units: deg] [0, 180] cone about forward; 180: every direction
    float shapeRadius = 0;      // [Units: m] particles start inside a ball this wide
    float variation = 0.25f;    // [0, 1] random shortfall of each particle's speed, size, life
    int maxParticles = 1000;    // alive at once; emission past it is dropped
    bool additive = false;      // glows (fire, flashes): adds light instead of covering
    int randomSeed = 0;         // 0: seeded from the game's random source

    // Starts emitting (after a pause: goes on where it stopped; after the end of a cycle of a
    // non-looping effect: starts a new one).
    void play();
    // Freezes particles and emission until play().
    void pause();
    // Ends emission and removes every particle.
    void stop();
    // Emitting, or particles still alive; false while paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return emitting_; }

    // Advances by `deltaSeconds` of game time (the frame tick does this with Time::deltaTime()).
    void simulate(float deltaSeconds);
    // Emits `count` particles at once (within maxParticles).
    void emit(int count);

    const std::vector<Particle>& particles() const { return particles_; }
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const; // [Units: m]

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool burstDone_ = false;
    float cycleTime_ = 0;    // [Units: s] into the current cycle
    float emissionDebt_ = 0; // particles owed by the rate, not yet whole
};

} // namespace nf
