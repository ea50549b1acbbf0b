/*
 * Works out how far one bone is from rest at a given time, keeping no state between calls.
 * sample() turns the time into a phase p from 0 to 1 and hands it, with the amplitude, to the
 * function for the clip's kind, which picks a formula by role; a role without one stays at rest.
 * The kinds that loop by default give the same pose at p = 0 and p = 1, otherwise the figure would
 * jump at each wrap. The lookups by name and defaultsFor() serve to set a clip up from data.
 */
#include "platform/animation/procedural_clip.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace nf {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 2 * kPi;

// Linear search for an exact, case-sensitive match; a name that is not in the table gives an empty
// optional. N is deduced from the array, so a table can grow without a count to keep in step.
template <class E, size_t N>
std::optional<E> named(const std::pair<std::string_view, E> (&table)[N], std::string_view name) {
    const auto it = std::find_if(std::begin(table), std::end(table),
                                 [&](const auto& entry) { return entry.first == name; });
    return it == std::end(table) ? std::nullopt : std::optional<E>(it->second);
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The slope is zero at 0 and at 1, so motions joined end to end meet without a jerk: 0.25
    // gives 0.156, 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

struct Key {
    float at;    // fraction of the clip
    float value; // degrees or metres
};

// Eased from key to key: every key is a moment of rest, as in a wind-up and a blow.
float keyed(float p, std::initializer_list<Key> keys) {
    // There must be at least one key, and the keys must be in ascending order of `at`. Before the
    // first key its value holds.
    const Key* k = keys.begin();
    if (p <= k->at)
        return k->value;
    // Here p is past k->at, so the divisor below is above zero. With keys {0, 0} and {0.4, -140},
    // p = 0.2 is halfway along and gives -70.
    for (; k + 1 != keys.end(); ++k)
        if (p <= (k + 1)->at)
            return k->value +
                   ((k + 1)->value - k->value) * smooth((p - k->at) / ((k + 1)->at - k->at));
    return k->value;
}

BoneOffset idle(BoneRole role, float p, float a) {
    const float s = std::sin(kTwoPi * p);
    switch (role) {
    case BoneRole::Body:
        return {{0, 0.01f * a * s, 0}, {}};
    case BoneRole::Head:
        return {{}, {2 * a * s, 0, 0}};
    case BoneRole::LeftArm:
        return {{}, {0, 0, 3 * a * s}};
    case BoneRole::RightArm:
        return {{}, {0, 0, -3 * a * s}};
    default:
        return {};
    }
}

BoneOffset run(BoneRole role, float p, float a) {
    const float s = std::sin(kTwoPi * p);
    switch (role) {
    case BoneRole::Body:
        // The absolute value peaks twice a cycle, at p = 0.25 and 0.75, when the legs are furthest
        // apart: one bob for each step.
        return {{0, 0.05f * a * std::abs(s), 0}, {8 * a, 0, 0}};
    case BoneRole::Head:
        return {{}, {-6 * a, 0, 0}};
    case BoneRole::LeftLeg:
        return {{}, {35 * a * s, 0, 0}};
    case BoneRole::RightLeg:
        return {{}, {-35 * a * s, 0, 0}};
    case BoneRole::LeftArm:
        return {{}, {-30 * a * s, 0, 0}};
    case BoneRole::RightArm:
        return {{}, {30 * a * s, 0, 0}};
    }
    // The switch names every role and has no default, so a compiler can warn when a role is added.
    return {};
}

BoneOffset strike(BoneRole role, float p, float a) {
    switch (role) {
    case BoneRole::RightArm:
        // The blow swings 160 degrees in 0.15 of the clip, after a wind-up of 0.4. The body's keys
        // share these times, which keeps the twist in step with the arm.
        return {{}, {a * keyed(p, {{0, 0}, {0.4f, -140}, {0.55f, 20}, {1, 0}}), 0, 0}};
    case BoneRole::Body:
        return {{}, {0, a * keyed(p, {{0, 0}, {0.4f, -20}, {0.55f, 15}, {1, 0}}), 0}};
    case BoneRole::LeftArm:
        // Half a sine wave: furthest back at p = 0.5 and at rest at both ends.
        return {{}, {-20 * a * std::sin(kPi * p), 0, 0}};
    default:
        return {};
    }
}

BoneOffset bite(BoneRole role, float p, float a) {
    // A quick lunge over the first quarter, a slower draw back over the rest.
    const float lunge = p < 0.25f ? smooth(p / 0.25f) : 1 - smooth((p - 0.25f) / 0.75f);
    switch (role) {
    case BoneRole::Head:
        return {{0, 0, 0.25f * a * lunge}, {25 * a * lunge, 0, 0}};
    case BoneRole::Body:
        return {{0, 0, 0.05f * a * lunge}, {6 * a * lunge, 0, 0}};
    case BoneRole::LeftArm:
    case BoneRole::RightArm:
        return {{}, {-15 * a * lunge, 0, 0}};
    default:
        return {};
    }
}

// Euler angles that tip an upright body over in `fall`, by `degrees`. A positive pitch tips
// the top forward.
Vec3 tipOver(FallDirection fall, float degrees) {
    switch (fall) {
    case FallDirection::Backward:
        return {-degrees, 0, 0};
    case FallDirection::Forward:
        return {degrees, 0, 0};
    case FallDirection::Left:
        return {0, 0, degrees};
    case FallDirection::Right:
        return {0, 0, -degrees};
    }
    return {};
}

BoneOffset death(const ProceduralClip& clip, BoneRole role, float p) {
    // Gathering speed like a real fall, and flat on the ground at the end.
    const float f = p * p;
    const float a = clip.amplitude;
    switch (role) {
    case BoneRole::Body:
        // Neither part is scaled by the amplitude: at amplitude 0 the limbs keep still but the
        // body still ends up flat.
        return {{0, -clip.drop * f, 0}, tipOver(clip.fall, 90 * f)};
    case BoneRole::Head:
        return {{}, {-20 * a * f, 0, 0}};
    case BoneRole::LeftArm:
    case BoneRole::RightArm:
        return {{}, {-70 * a * f, 0, 0}};
    case BoneRole::LeftLeg:
        return {{}, {-15 * a * f, 0, 0}};
    case BoneRole::RightLeg:
        return {{}, {10 * a * f, 0, 0}};
    }
    return {};
}

} // namespace

std::optional<BoneRole> boneRoleNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, BoneRole> kNames[] = {
        {"body", BoneRole::Body},       {"head", BoneRole::Head},
        {"leftArm", BoneRole::LeftArm}, {"rightArm", BoneRole::RightArm},
        {"leftLeg", BoneRole::LeftLeg}, {"rightLeg", BoneRole::RightLeg}};
    return named(kNames, name);
}

std::optional<ClipKind> clipKindNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, ClipKind> kNames[] = {{"idle", ClipKind::Idle},
                                                                       {"run", ClipKind::Run},
                                                                       {"strike", ClipKind::Strike},
                                                                       {"bite", ClipKind::Bite},
                                                                       {"death", ClipKind::Death}};
    return named(kNames, name);
}

std::optional<FallDirection> fallDirectionNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, FallDirection> kNames[] = {
        {"backward", FallDirection::Backward},
        {"forward", FallDirection::Forward},
        {"left", FallDirection::Left},
        {"right", FallDirection::Right}};
    return named(kNames, name);
}

ProceduralClip ProceduralClip::defaultsFor(ClipKind kind) {
    // What the switch leaves alone keeps the struct's own defaults: looping, amplitude 1, a
    // backward fall and no drop.
    ProceduralClip clip;
    clip.kind = kind;
    switch (kind) {
    case ClipKind::Idle:
        clip.length = 2;
        break;
    case ClipKind::Run:
        clip.length = 0.7f;
        break;
    case ClipKind::Strike:
        clip.length = 1;
        break;
    case ClipKind::Bite:
        clip.length = 0.6f;
        break;
    case ClipKind::Death:
        clip.length = 1;
        // A looping death would snap the body upright again at the end of each cycle.
        clip.loop = false;
        break;
    }
    return clip;
}

BoneOffset ProceduralClip::sample(BoneRole role, float time) const {
    const float t = time / length;
    // floor() rounds down for negative times too, so t = -0.25 wraps to 0.75 and t = 2.25 to 0.25.
    // Clamping instead holds the first pose before the start and the last pose after the end.
    const float p = loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
    case ClipKind::Idle:
        return idle(role, p, amplitude);
    case ClipKind::Run:
        return run(role, p, amplitude);
    case ClipKind::Strike:
        return strike(role, p, amplitude);
    case ClipKind::Bite:
        return bite(role, p, amplitude);
    case ClipKind::Death:
        return death(*this, role, p);
    }
    return {};
}

} // namespace nf
