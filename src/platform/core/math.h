#pragma once
// Math types and the game's conventions.
// Axes: x right, y up, z forward (left-handed). Angles are degrees unless a name says radians.
// Euler angles are (pitch about x, yaw about y, roll about z), applied roll first, then pitch,
// then yaw. A positive pitch looks down; a positive yaw turns right.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// Linear RGBA, each channel 0 to 1.
using Color = glm::vec4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kIdentityRotation{1, 0, 0, 0}; // w, x, y, z

// Rotation of `degrees` about `axis` (need not be unit length; zero axis gives identity).
Quat angleAxis(float degrees, Vec3 axis);
// Euler angles in degrees (pitch, yaw, roll) to a rotation: yaw * pitch * roll.
Quat eulerToQuat(Vec3 eulerDegrees);
// The inverse of eulerToQuat; each angle in [0, 360). Pitch near +-90 keeps yaw and folds roll.
Vec3 quatToEuler(Quat rotation);
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
// A zero forward gives the identity.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
// Turns `from` towards `to` by at most `maxDegrees` (negative turns away); stops at `to`.
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
// The smallest angle in degrees between two rotations, 0 to 180.
float angleBetween(Quat a, Quat b);
// Spherical interpolation along the shorter arc; t is clamped to [0, 1].
Quat slerp(Quat a, Quat b, float t);
// Moves `current` towards `target` with critically damped smoothing. `velocity` is the caller's
// state (units per second); `smoothTime` in seconds is roughly the time to reach the target;
// `deltaTime` in seconds. Never overshoots.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
// Angle in degrees between two directions, 0 to 180 (0 when either is zero).
float angleBetween(Vec3 a, Vec3 b);
// Length-1 copy of v, or zero for a (near) zero vector.
Vec3 normalizedOrZero(Vec3 v);
Vec2 normalizedOrZero(Vec2 v);
// Moves `current` towards `target` by at most `maxDelta` units.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);

} // namespace nf
