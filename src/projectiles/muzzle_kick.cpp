/*
 * Chooses the tilt direction from the time left before this call's deduction, so the ending call
 * still turns the gun.
 */
#include "projectiles/muzzle_kick.h"

#include "platform/scene/transform.h"

bool kickStep(nf::Transform& gun, float& timeLeft, float length, float step, float elapsed) {
    gun.rotate(nf::Vec3(1, 0, 0), timeLeft >= length * 0.5f ? step : -step);
    timeLeft -= elapsed;
    if (timeLeft > 0)
        return false;
    timeLeft = length;
    return true;
}
