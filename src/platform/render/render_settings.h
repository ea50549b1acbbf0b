#pragma once
// The look of a scene's surroundings: ambient light, the gradient sky and distance fog. One per
// scene, on any object; a scene without one gets the defaults below.
#include "platform/core/math.h"
#include "platform/render/render_world.h"
#include "platform/scene/component.h"

namespace nf {

struct Environment {
    Color ambientColor{0.36f, 0.39f, 0.45f, 1}; // light reaching every surface, from all around
    Color skyTopColor{0.23f, 0.42f, 0.72f, 1};  // straight up
    Color skyHorizonColor{0.66f, 0.77f, 0.88f, 1};
    Color skyGroundColor{0.36f, 0.36f, 0.34f, 1}; // below the horizon
    bool fog = true;     // surfaces fade towards the horizon colour with distance
    float fogStart = 60; // [Units: m] where the fade begins
    float fogEnd = 400;  // [Units: m] [Limit: > fogStart] where only fog shows
};

// The scene-file form: every Environment value is a field of the same name.
class RenderSettings : public RenderListed<RenderSettings>, public Environment {
public:
    const Environment& environment() const;
};

} // namespace nf
