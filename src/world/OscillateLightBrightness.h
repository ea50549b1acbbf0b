#pragma once
// Makes the light on its own object flicker: every frame a new intensity between `lower` and
// `upper` (both included).
#include "platform/scene/component.h"

namespace nf {
class Light;
}

class OscillateLightBrightness : public nf::Component {
public:
    nf::Ref<nf::Light> lightComponent; // the light on the own object, found at start
    float lower = 0.4f;                // (editor) [Limit: <= upper] lowest intensity
    float upper = 1.0f;                // (editor) highest intensity

    void start() override;
    void update() override;
};
