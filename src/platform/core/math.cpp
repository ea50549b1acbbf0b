/*
 * Implements rotations, angles, smoothing and stepping on top of glm. eulerToQuat multiplies yaw,
 * pitch and roll in that order, and quatToEuler reads the angles back from the matrix of the same
 * product, so the two must change together. rotateTowards measures the gap with angleBetween and
 * passes slerp the fraction to cover. No state is kept here: smoothDamp stores its progress in the
 * caller's velocity.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace nf {
namespace {
constexpr float kEpsilon = 1e-6f;

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    // fmod can return 360 after the addition for tiny negatives.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
} // namespace

Quat angleAxis(float degrees, Vec3 axis) {
    const float length = glm::length(axis);
    if (length < kEpsilon)
        return kIdentityRotation;
    // glm expects radians and a unit axis, hence the division by the length checked above.
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quat eulerToQuat(Vec3 e) {
    return angleAxis(e.y, kUp) * angleAxis(e.x, kRight) * angleAxis(e.z, kForward);
}

Vec3 quatToEuler(Quat q) {
    q = glm::normalize(q);
    // For R = Ry(yaw) Rx(pitch) Rz(roll): R[2][1] (row 1, column 2) = -sin(pitch).
    const glm::mat3 m = glm::mat3_cast(q); // column-major: m[col][row]
    // Rounding can push the matrix entry slightly past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0;
    float roll = 0;
    // The limit is a pitch of about 89.7 degrees; beyond it both arguments of each atan2 shrink
    // towards 0 and the angles become noise.
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn about y into yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)),
            wrapDegrees(glm::degrees(roll))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < kEpsilon)
        return kIdentityRotation;
    const Vec3 f = glm::normalize(forward);
    // In these axes up x forward is right: (0,1,0) x (0,0,1) = (1,0,0).
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < kEpsilon) // up parallel to forward: any perpendicular will do
        r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float angleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped; the cap keeps
    // acos in its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle < kEpsilon)
        return to;
    // With 10 degrees allowed of a 40 degree gap, t is 0.25.
    return slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Negating b keeps its rotation but selects the shorter arc.
    if (glm::dot(a, b) < 0)
        b = -b;
    return glm::normalize(glm::slerp(a, b, t));
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp: at x = 1 the divisor is 2.715, close to e.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never pass the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        // result equals target by now, so velocity ends at 0 and the next call starts from rest.
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

float angleBetween(Vec3 a, Vec3 b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < kEpsilon || lb < kEpsilon)
        return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

Vec3 normalizedOrZero(Vec3 v) {
    const float l = glm::length(v);
    // This cut-off is wider than kEpsilon: a vector 5e-6 long is zero here, yet still has a
    // direction in angleBetween.
    return l < 1e-5f ? Vec3(0) : v / l;
}

Vec2 normalizedOrZero(Vec2 v) {
    const float l = glm::length(v);
    return l < 1e-5f ? Vec2(0) : v / l;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 d = target - current;
    const float l = glm::length(d);
    // A negative maxDelta fails the first test even at zero distance; the second then prevents 0 /
    // 0.
    if (l <= maxDelta || l < kEpsilon)
        return target;
    return current + d / l * maxDelta;
}

} // namespace nf
