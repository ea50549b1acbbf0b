#pragma once
// The kick of a gun model or of the player's view: every shot adds a random turn and push to the
// recoil state, and every physics tick springs the state back to zero and lets the moved objects
// follow it smoothly. A sharp kick on a shot, a soft return after it.
#include "platform/scene/component.h"

class recoilGun : public nf::Component {
public:
    nf::Ref<nf::GameObject> RecoilPositionTranform; // (editor) pushed back by the kick
    nf::Ref<nf::GameObject> RecoilRotationTranform; // (editor) turned by the kick
    float PositionDampTime = 0; // [Units: 1/s] how fast the pushed object follows the state
    float RotationDampTime = 0; // [Units: 1/s] how fast the turned object follows the state
    float Recoil1 = 0;          // [Units: 1/s] how fast the turn returns to zero
    float Recoil3 = 0;          // [Units: 1/s] how fast the push returns to zero
    nf::Vec3 RecoilRotation{0}; // [Units: deg] per shot: x as is; y, z half-widths of a spread
    nf::Vec3 RecoilKickBack{0}; // [Units: m] per shot: x, y half-widths of a spread; z as is
    nf::Vec3 CurrentRecoil1{0}; // [Units: deg] the turn now (Euler angles)
    nf::Vec3 CurrentRecoil3{0}; // [Units: m] the push now
    nf::Vec3 RotationOutput{0}; // [Units: deg] the smoothed turn given to the turned object

    // One shot's kick; four random draws in the order y, z of the turn, then x, y of the push.
    void Fire();
    void fixedUpdate() override;
};

// Moves `from` towards `to` by the fraction `t` (clamped to [0, 1]): the direction turns by that
// fraction of the angle between them and the length changes linearly.
nf::Vec3 slerpVector(nf::Vec3 from, nf::Vec3 to, float t);
