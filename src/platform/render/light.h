#pragma once
// A light: the sun (directional, shining along its object's forward axis, with shadows when the
// quality allows) or a point light (a lamp, a flame) that fades to nothing at its range.
// Game code changes `intensity` at run time (day and night, flicker).
#include "platform/core/math.h"
#include "platform/render/render_world.h"
#include "platform/scene/component.h"

namespace nf {

enum class LightType { Directional, Point };

class Light : public RenderListed<Light> {
public:
    LightType lightType = LightType::Directional;
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1; // [Limit: >= 0] multiplies the colour
    float range = 10;    // [Units: m] [Limit: > 0] reach of a point light
    bool shadows = true; // a directional light casts the sun's shadows (the first such light)

    // Colour times intensity: what reaches a surface facing it (before a point light's fall-off).
    Vec3 radiance() const;
};

} // namespace nf
