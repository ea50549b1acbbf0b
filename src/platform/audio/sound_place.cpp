#include "platform/audio/sound_place.h"

#include <algorithm>

namespace nf {
namespace {

constexpr float kSmallestMinDistance = 0.01f; // [Units: m] keeps minDistance / distance finite
constexpr float kSameSpot = 1e-4f;            // [Units: m] closer than this has no direction

} // namespace

float distanceGain(float distance, float minDistance, float maxDistance) {
    const float near = std::max(minDistance, kSmallestMinDistance);
    const float far = std::max(maxDistance, near);
    if (distance <= near)
        return 1;
    if (distance >= far)
        return 0;
    // Inverse distance, minus what it still is at `far`, scaled back to 1 at `near`.
    const float atFar = near / far;
    return (near / distance - atFar) / (1 - atFar);
}

float panToward(const ListenerPose& listener, Vec3 source) {
    const Vec3 toSource = source - listener.position;
    const float distance = glm::length(toSource);
    if (distance < kSameSpot)
        return 0;
    return std::clamp(glm::dot(toSource, listener.right) / distance, -1.0f, 1.0f);
}

EarGains earGains(float pan) {
    const float side = std::clamp(pan, -1.0f, 1.0f);
    return {1 - kPanDepth * std::max(side, 0.0f), 1 - kPanDepth * std::max(-side, 0.0f)};
}

VoicePlace placeSound(const ListenerPose& listener, Vec3 source, float minDistance,
                      float maxDistance) {
    const float distance = glm::length(source - listener.position);
    return {distanceGain(distance, minDistance, maxDistance), panToward(listener, source)};
}

} // namespace nf
