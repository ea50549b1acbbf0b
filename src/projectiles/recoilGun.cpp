/*
 * Keeps two decaying vectors, a turn and a push, which a shot raises at once and a physics tick
 * shrinks, while two scene objects trail after them. Shots add to what is left of earlier ones, so
 * rapid fire builds up. Both objects are drawn towards zero in local space, so a resting offset
 * has to come from a parent.
 */
#include "projectiles/recoilGun.h"

#include "platform/core/random.h"
#include "platform/reflect/registry.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

#include <algorithm>
#include <cmath>

namespace {

float spread(float halfWidth) {
    return nf::random().range(-halfWidth, halfWidth);
}

// The clamp stops a decay at zero: a rate of 60 with a 0.02 s step gives 1.2, which would
// otherwise flip the sign of the kick.
float fraction(float rate, float step) {
    return std::clamp(rate * step, 0.0f, 1.0f);
}

} // namespace

nf::Vec3 slerpVector(nf::Vec3 from, nf::Vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    const float length = fromLength + (toLength - fromLength) * t;
    // With either end at zero there is no direction to turn: a straight line is the same path.
    if (fromLength < 1e-6f || toLength < 1e-6f)
        return from + (to - from) * t;
    const nf::Vec3 a = from / fromLength;
    const nf::Vec3 b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // Nearly parallel vectors would divide by a sine close to zero below.
    if (angle < 1e-5f)
        return a * length;
    // From (1, 0, 0) to (0, 2, 0) at t = 0.5 the direction stands at 45 degrees and the length is
    // 1.5, giving about (1.06, 1.06, 0).
    const nf::Vec3 direction =
        (a * std::sin((1 - t) * angle) + b * std::sin(t * angle)) / std::sin(angle);
    return glm::normalize(direction) * length;
}

void recoilGun::Fire() {
    // Each draw has its own statement because C++ leaves the evaluation order of constructor
    // arguments open.
    const float turnY = spread(RecoilRotation.y);
    const float turnZ = spread(RecoilRotation.z);
    CurrentRecoil1 += nf::Vec3(RecoilRotation.x, turnY, turnZ);
    const float pushX = spread(RecoilKickBack.x);
    const float pushY = spread(RecoilKickBack.y);
    CurrentRecoil3 += nf::Vec3(pushX, pushY, RecoilKickBack.z);
}

void recoilGun::fixedUpdate() {
    const float step = nf::Time::fixedDeltaTime();
    CurrentRecoil1 -= CurrentRecoil1 * fraction(Recoil1, step);
    CurrentRecoil3 -= CurrentRecoil3 * fraction(Recoil3, step);
    if (nf::GameObject* pushed = RecoilPositionTranform.get()) {
        nf::Transform& at = pushed->transform();
        at.setLocalPosition(
            slerpVector(at.localPosition(), CurrentRecoil3, PositionDampTime * step));
    }
    RotationOutput = slerpVector(RotationOutput, CurrentRecoil1, RotationDampTime * step);
    if (nf::GameObject* turned = RecoilRotationTranform.get())
        turned->transform().setLocalEulerAngles(RotationOutput);
}

NF_COMPONENT(recoilGun) {
    t.field("RecoilPositionTranform", &recoilGun::RecoilPositionTranform);
    t.field("RecoilRotationTranform", &recoilGun::RecoilRotationTranform);
    t.field("PositionDampTime", &recoilGun::PositionDampTime);
    t.field("RotationDampTime", &recoilGun::RotationDampTime);
    t.field("Recoil1", &recoilGun::Recoil1);
    t.field("Recoil3", &recoilGun::Recoil3);
    t.field("RecoilRotation", &recoilGun::RecoilRotation);
    t.field("RecoilKickBack", &recoilGun::RecoilKickBack);
}
