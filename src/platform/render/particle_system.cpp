/*
 * Runs a particle effect on the CPU. Each frame `update` passes the game time to `simulate`, which
 * moves and ages the living particles, removes the dead and then adds new ones through `emit`.
 * `play`, `pause` and `stop` set the flags and counters that the next `simulate` reads. A one-shot
 * effect loses `emitting_` at the end of its cycle, and `playing_` only once its last particle has
 * died.
 */
#include "platform/render/particle_system.h"

#include "platform/reflect/registry.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace nf {
namespace {

constexpr float kGravity = 9.81f; // [Units: m/s^2]
constexpr float kPi = 3.14159265358979f;

} // namespace

void ParticleSystem::awake() {
    // The drawn seed stays local, so `randomSeed` keeps its 0; the range starts at 1.
    const int seed = randomSeed != 0 ? randomSeed : random().range(1, INT_MAX);
    random_.seed(static_cast<std::uint64_t>(seed));
}

void ParticleSystem::onEnable() {
    RenderListed::onEnable();
    if (playOnAwake)
        play();
}

void ParticleSystem::onDisable() {
    RenderListed::onDisable();
    // Clears any pause too, so the `play` in the next `onEnable` starts a fresh cycle instead of
    // resuming an old one.
    stop();
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

void ParticleSystem::play() {
    // Resuming returns before the resets below, so the cycle time, the emission debt and the
    // particles go on as they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    // False once a one-shot cycle has ended, even with particles in flight; a new cycle then
    // starts and those particles stay.
    if (emitting_)
        return;
    playing_ = emitting_ = true;
    burstDone_ = false;
    cycleTime_ = 0;
    emissionDebt_ = 0;
}

void ParticleSystem::pause() {
    if (playing_)
        paused_ = true;
}

void ParticleSystem::stop() {
    playing_ = paused_ = emitting_ = false;
    particles_.clear();
    cycleTime_ = 0;
    emissionDebt_ = 0;
}

void ParticleSystem::simulate(float dt) {
    if (!playing_ || paused_ || dt <= 0)
        return;
    // Velocity changes before position, so this step's pull already counts: with `gravity` 1 and
    // `dt` 0.1, a resting particle reaches -0.981 m/s and falls 0.0981 m.
    const Vec3 pull(0, -kGravity * gravity * dt, 0);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += pull;
        p.position += p.velocity * dt;
    }
    // Done before emission, so the dead make room under `maxParticles` for this step's newcomers.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        if (!burstDone_) {
            burstDone_ = true;
            emit(burstCount);
        }
        const float cycle = std::max(duration, 1e-3f);
        // A one-shot effect emits only for what is left of its cycle: at 0.95 s of 1 s, a `dt` of
        // 0.1 counts as 0.05.
        const float emittingTime = looping ? dt : std::min(dt, cycle - cycleTime_);
        emissionDebt_ += std::max(0.0f, emissionRate) * emittingTime;
        // Fractions carry over: rate 10 at 0.016 s owes 0.16 a step, so the seventh step reaches
        // 1.12, emits one and keeps 0.12.
        const int due = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(due);
        emit(due);
        cycleTime_ += dt;
        if (cycleTime_ >= cycle) {
            if (looping) {
                // Keeps the overshoot so that cycles don't drift. The next burst comes with the
                // next step, and a step longer than several cycles still gives one burst.
                cycleTime_ = std::fmod(cycleTime_, cycle);
                burstDone_ = false;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty())
        playing_ = false;
}

void ParticleSystem::emit(int count) {
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0)
        return;
    const Vec3 origin = transform().position();
    const Quat rotation = transform().rotation();
    // Angle 0 gives 1, so all particles fly straight ahead; 180 gives -1, which lets `cosTheta`
    // cover the whole sphere.
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    const float vary = std::clamp(variation, 0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        // Uniform over the spherical cap of the cone.
        const float cosTheta = 1 - random_.value() * (1 - cosSpread);
        const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
        const float phi = random_.value() * 2 * kPi;
        const Vec3 direction =
            rotation * Vec3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Particle p{};
        p.position = origin + random_.insideUnitSphere() * shapeRadius;
        p.velocity = direction * startSpeed * (1 - vary * random_.value());
        // The floor keeps `colorOf` and `sizeOf` from dividing by zero.
        p.lifetime = std::max(1e-3f, startLifetime * (1 - vary * random_.value()));
        p.size = startSize * (1 - vary * random_.value());
        particles_.push_back(p);
    }
}

Color ParticleSystem::colorOf(const Particle& p) const {
    return glm::mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::sizeOf(const Particle& p) const {
    return p.size * glm::mix(1.0f, endSizeFactor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

NF_COMPONENT(ParticleSystem) {
    t.field("duration", &ParticleSystem::duration);
    t.field("looping", &ParticleSystem::looping);
    t.field("playOnAwake", &ParticleSystem::playOnAwake);
    t.field("startLifetime", &ParticleSystem::startLifetime);
    t.field("startSpeed", &ParticleSystem::startSpeed);
    t.field("startSize", &ParticleSystem::startSize);
    t.field("startColor", &ParticleSystem::startColor);
    t.field("endColor", &ParticleSystem::endColor);
    t.field("endSizeFactor", &ParticleSystem::endSizeFactor);
    t.field("emissionRate", &ParticleSystem::emissionRate);
    t.field("burstCount", &ParticleSystem::burstCount);
    t.field("gravity", &ParticleSystem::gravity);
    t.field("spreadAngle", &ParticleSystem::spreadAngle);
    t.field("shapeRadius", &ParticleSystem::shapeRadius);
    t.field("variation", &ParticleSystem::variation);
    t.field("maxParticles", &ParticleSystem::maxParticles);
    t.field("additive", &ParticleSystem::additive);
    t.field("randomSeed", &ParticleSystem::randomSeed);
    t.method("play", &ParticleSystem::play);
    t.method("pause", &ParticleSystem::pause);
    t.method("stop", &ParticleSystem::stop);
}

} // namespace nf
