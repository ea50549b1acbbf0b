#pragma once
// Decoration: keeps its object turning about its own vertical axis, kStepDegrees per frame
// (per frame, not per second, so it turns faster at higher frame rates).
#include "platform/scene/component.h"

class gggg : public nf::Component {
public:
    static constexpr float kStepDegrees = 3; // [Units: degrees per frame]

    void update() override;
};
