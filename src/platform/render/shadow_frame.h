#pragma once
// Where the sun's shadow map lies: an orthographic view along the sun's direction that covers
// the part of a camera's view within the shadow distance. Its size depends only on the camera's
// field of view and the distance, and it moves in whole shadow-map texels, so shadow edges
// stay still while the camera turns and walks.
#include "platform/render/frame_plan.h"
#include "platform/render/frustum.h"

namespace nf {

struct ShadowFrame {
    Mat4 worldToClip{1}; // world to the shadow map's clip space (-1 to 1 on every axis)
    Frustum volume;      // what can cast into the map, for culling
    float texelSize = 0; // [Units: m] across one texel of the map
};

// `sunDirection`: where the light shines to. [Units: m] shadowDistance > 0. [Units: px] resolution.
ShadowFrame makeShadowFrame(const CameraView& view, Vec3 sunDirection, float shadowDistance,
                            int resolution);

} // namespace nf
