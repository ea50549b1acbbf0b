#pragma once
// How a sound with a place in the world is heard: quieter with distance from the listener, and
// more in the ear on its side. Plain arithmetic, worked out on the main thread once a frame per
// source; the mixer only multiplies each ear by what comes out of it.
#include "platform/core/math.h"

namespace nf {

// Where the player hears from (see audio_listener.h).
struct ListenerPose {
    Vec3 position{0};    // [Units: m] world
    Vec3 right = kRight; // world direction of the right ear, unit length
};

// What its place does to a voice. The default is a sound without a place: both ears, full.
struct VoicePlace {
    float gain = 1; // [0, 1] the fade with distance
    float pan = 0;  // [-1 left, 1 right] the side it comes from; 0 ahead, behind or overhead
};

// The share of each ear, [0, 1]: 1 for both in the middle; the far ear keeps
// 1 - kPanDepth of a sound from straight to one side, so a side is never silent in one ear.
struct EarGains {
    float left = 1;
    float right = 1;
};
inline constexpr float kPanDepth = 0.7f;

// [0, 1]: 1 within `minDistance`, 0 from `maxDistance` on, and between them an inverse-distance
// rolloff (minDistance / distance) lowered so that it reaches 0 at maxDistance.
// [Units: m] [Limit: minDistance > 0 (smaller counts as 0.01); maxDistance below minDistance
// counts as minDistance: full within, silent beyond].
float distanceGain(float distance, float minDistance, float maxDistance);

// [-1, 1]: the sideways part of the direction from the listener to `source`; 0 when they meet.
float panToward(const ListenerPose& listener, Vec3 source);

EarGains earGains(float pan);

// The place of a sound at `source` [Units: m] heard by `listener`.
VoicePlace placeSound(const ListenerPose& listener, Vec3 source, float minDistance,
                      float maxDistance);

} // namespace nf
