#pragma once
// The crosshair of the HUD. It widens to twice its size on each shot and while the player moves,
// and settles back to its own size while they stand still. Every frame it looks along the
// player's camera: over an enemy (layer 10) it turns red and hands the distance to the gun in
// hand, which then fires by itself; over anything else it turns white and gives the gun's button
// fire back.
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"

namespace nf {
class Camera;
class Image;
class Rigidbody;
} // namespace nf
class CrosshairTarget;

class dynamicCrosshair : public nf::Component {
public:
    // [Units: 1/s] rate at which the gap to the target size closes.
    static constexpr float kSettleRate = 0.4f;
    // [Units: m/s] the player counts as moving above this speed.
    static constexpr float kMovingSpeed = 1;
    static constexpr nf::Vec3 kRestScale{1, 1, 1};
    static constexpr nf::Vec3 kWideScale{2, 2, 2};

    // Finds the player controller's body and camera, and its own image.
    void start() override;
    void update() override;
    // A shot: the crosshair snaps to its wide size.
    void shot();

    // The gun being fed by crosshair fire (always the gun in hand), or null.
    CrosshairTarget* fedGun() const { return gun.get(); }

private:
    nf::Vec3 endVec{2, 2, 2};
    nf::Ref<nf::Rigidbody> player;
    nf::Ref<nf::Camera> cam;
    nf::RaycastHit hit;
    nf::Ref<nf::Image> img;
    nf::Ref<CrosshairTarget> gun;

    void aim();
    // A gun put away (the gun buttons hide its object) is fed no more: its button fire comes
    // back as when the crosshair leaves an enemy, and the next enemy feeds the gun in hand.
    void letGoOfGunPutAway();
};
