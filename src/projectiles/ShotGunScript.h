#pragma once
// A self-contained hit-scan gun: its own fire button, fire interval (0.11 s) and muzzle kick.
// A press fires at once and then once per interval while held; each shot casts a ray of `range`
// metres from `fpsCam` and damages a soldier it meets (other enemy kinds are not hurt by it).
#include "platform/scene/component.h"

namespace nf {
class Camera;
class ParticleSystem;
} // namespace nf
class shotButton;

class ShotGunScript : public nf::Component {
public:
    float damage = 10;                       // per hit on a soldier
    float range = 5;                         // [Units: m] of the shot ray
    nf::Ref<nf::Camera> fpsCam;              // (editor) the view the shot follows
    nf::Ref<nf::ParticleSystem> muzzleFlash; // (editor)
    float differenceBetweenBulls = 0.11f;    // [Units: s] countdown to the next shot
    float SAVEdifferenceBetweenBulls = 0;    // [Units: s] the fire interval
    bool firstShot = true;                   // the next press fires at once
    nf::Ref<shotButton> flashButton;         // (editor) the fire button
    bool needToMoveUpRotation = false;       // a kick is running
    float howMuchUpRotation = 1;             // [Units: deg] turn per frame of the kick
    float timeToRotation = 0.08f;            // [Units: s] kick countdown

    void start() override;
    void update() override;
    // Casts the shot ray; a debug line names what it hit.
    void Shoot();
    // One frame of the muzzle kick.
    void moveUpRotation();

private:
    float SAVEtimeToRatation = 0; // [Units: s] kick length
    void fire();
};
