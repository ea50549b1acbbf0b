#pragma once
// The movement shared by the reload and bolt animators: a gun part goes out along one axis of
// the gun, then comes back home, one step of speed x frame time per frame tick, and each of the
// two phases plays its sound once as it begins. Limits are tested on the part's local position
// (its Y for magazines, its Z for pumps, bolts and slides).
#include "platform/core/math.h"

namespace nf {
class AudioSource;
class Transform;
} // namespace nf

struct PartStroke {
    enum class Axis { Up, Forward };

    Axis axis = Axis::Up;           // the gun's axis the part moves along
    float outDirection = -1;        // +1 or -1: the way out along that axis
    bool testsBeforeMoving = false; // a tick that finds the limit passed changes phase unmoved

    bool goingOut = true;    // the first phase (the part going out)
    bool outSoundDue = true; // the out phase's sound has yet to play
    bool inSoundDue = true;  // the home phase's sound has yet to play

    // Starts again from the first phase, wherever the part is, with both sounds due.
    void arm();
    // One frame tick of `part`, moved along the axis of `gun`; true on the tick the part comes
    // home, where it is set exactly to `home`.
    bool step(const nf::Transform& gun, nf::Transform& part, nf::Vec3 home, nf::Vec3 outLimit,
              float speed, nf::AudioSource* outSound, nf::AudioSource* inSound);
};
