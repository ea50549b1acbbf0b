#pragma once
// The shotgun's visible spread: each fire() throws a fan of pellet copies from the barrel end,
// each turned by a random amount of at most `spreadAngle` and pushed along its own right-hand
// axis. The pellets deal no damage (the gun's hit ray does) and are gone after 0.5 s.
#include "platform/scene/component.h"

#include <vector>

class shotGunBullet : public nf::Component {
public:
    // [Units: s] a pellet's longest life.
    static constexpr float kPelletLifetime = 0.5f;

    float spreadAngle = 0;              // [Units: deg] [Limit: >= 0] (editor)
    float pelletFireVel = 1;            // [Units: N] continuous push on each pellet (editor)
    nf::Ref<nf::GameObject> pellet;     // (editor) the pellet template, with a rigid body
    nf::Ref<nf::GameObject> BarrelExit; // (editor) the pellets' starting pose
    std::vector<nf::Quat> pellets;      // the random target rotation of each pellet's last shot

    shotGunBullet();
    // One fan of pelletCount pellets.
    void fire();

private:
    int pelletCount = 7;
};
