#pragma once
// Clips made in code instead of imported animation: each kind moves the parts of a body (bones,
// given by role) away from their rest pose as a function of time, so that a figure built of
// boxes runs, strikes, bites, idles and falls down dead.
#include "platform/core/math.h"

#include <optional>
#include <string_view>

namespace nf {

// The parts of a body that clips move. Four-legged animals use the arms for their front legs.
enum class BoneRole { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg };
inline constexpr int kBoneRoleCount = 6;

// Names in controller data: "body", "head", "leftArm", "rightArm", "leftLeg", "rightLeg".
std::optional<BoneRole> boneRoleNamed(std::string_view name);

enum class ClipKind {
    Idle,   // breathing: a slight bob and sway
    Run,    // legs and arms swing in opposite pairs, the body leans and bobs
    Strike, // the right arm winds up and chops down, the body twists with it
    Bite,   // the head lunges forward and down, then draws back
    Death,  // the body tips over to lie on the ground, limbs flung out
};
// Names in controller data: "idle", "run", "strike", "bite", "death".
std::optional<ClipKind> clipKindNamed(std::string_view name);

enum class FallDirection { Backward, Forward, Left, Right };
// Names in controller data: "backward", "forward", "left", "right".
std::optional<FallDirection> fallDirectionNamed(std::string_view name);

// How far one bone is from its rest pose.
struct BoneOffset {
    Vec3 position{0}; // [Units: m] in the parent's axes
    Vec3 rotation{0}; // [Units: degrees] Euler angles about the bone's own axes
};

struct ProceduralClip {
    ClipKind kind = ClipKind::Idle;
    float length = 2;    // [Units: s] [Limit: > 0] one cycle, or the whole clip when played once
    bool loop = true;    // false: plays once and holds its last pose
    float amplitude = 1; // [Limit: >= 0] scales every swing (not the death fall itself)
    FallDirection fall = FallDirection::Backward; // death only
    float drop = 0; // [Units: m] death only: how far the body sinks as it goes down

    // A clip of `kind` with that kind's usual length and looping (death plays once).
    static ProceduralClip defaultsFor(ClipKind kind);

    // The offset of a bone of `role` at `time` seconds into the clip.
    BoneOffset sample(BoneRole role, float time) const;
    // A clip played once has reached its end.
    bool finishedAt(float time) const { return !loop && time >= length; }
};

} // namespace nf
