#pragma once
// The coin burst over a killed enemy. Its object is hidden once the component starts; the enemy
// shows it again when it dies and asks for the burst, which comes kBurstDelaySeconds later as a
// copy of the `explose` effect that removes itself after kBurstLifetimeSeconds.
#include "platform/render/particle_system.h"
#include "platform/scene/component.h"

class coinsEffectWhenKillEnemy : public nf::Component {
public:
    // [Units: s] of game time from the request to the burst.
    static constexpr float kBurstDelaySeconds = 1;
    // [Units: s] of game time the spawned burst lives.
    static constexpr float kBurstLifetimeSeconds = 5;

    nf::Ref<nf::ParticleSystem> explose; // the burst effect to copy
    bool d = false; // a request: when set, the burst is asked for on the next frame

    // Hides its own object.
    void start() override;
    // Turns a set `d` into explo().
    void update() override;

    // Asks for the burst in kBurstDelaySeconds.
    void explo();
    // Spawns the burst at this component's position. Called by name after the delay.
    void explosinon();
};
