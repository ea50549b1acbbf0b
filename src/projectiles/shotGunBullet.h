#pragma once
// The shotgun's visible spread: each fire() throws a fan of pellet copies from the barrel end,
// each turned by a random amount of at most `spreadAngle` and pushed along its own forward axis,
// the way its mark ray looks. The pellets deal no damage (the gun's hit ray does) and are gone
// after 0.5 s.
#include "platform/scene/component.h"

#include <cstdint>
#include <vector>

namespace nf {
class Rigidbody;
}

class shotGunBullet : public nf::Component {
public:
    // [Units: s] a pellet's longest life.
    static constexpr float kPelletLifetime = 0.5f;

    float spreadAngle = 0;              // [Units: deg] [Limit: >= 0] (editor)
    float pelletFireVel = 1;            // [Units: N] continuous push on each pellet (editor)
    nf::Ref<nf::GameObject> pellet;     // (editor) the pellet template, with a rigid body
    nf::Ref<nf::GameObject> BarrelExit; // (editor) the pellets' starting pose, facing out
    std::vector<nf::Quat> pellets;      // the random target rotation of each pellet's last shot

    shotGunBullet();
    // One fan of pelletCount pellets.
    void fire();
    // Gives the pellets whose mark ray has looked once from the muzzle their push.
    void fixedUpdate() override;

private:
    int pelletCount = 7;
    // A pellet's push waits for the first physics tick after its first frame tick, so that its
    // mark ray first looks from the muzzle: pushed at once, it would fly a tick's way out
    // before that ray looks, past ground near the feet, which would go unmarked.
    struct Push {
        nf::Ref<nf::Rigidbody> body;
        nf::Vec3 force;           // [Units: N]
        std::int64_t thrownFrame; // the frame fire() threw it in
    };
    std::vector<Push> waitingPushes_;
};
