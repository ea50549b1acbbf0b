#pragma once
// Jolts the orientation of its own object for a short time after each shot: every frame of the
// shake adds a random turn of up to `shakeAmount` degrees about each axis. The jolts add up and
// are not undone when the shake ends.
#include "platform/scene/component.h"

class CameraShake : public nf::Component {
public:
    nf::Transform* camTransform = nullptr; // its own object's transform, taken on wake
    float shakeDuration = 0;               // [Units: s] of shaking left
    float shakeCount = 0;                  // [Units: s] [Limit: >= 0] shaking started by one shot
    float shakeAmount = 0.7f;              // [Units: degrees] [Limit: >= 0] size of a frame's jolt

    void awake() override;
    void update() override;

    // Starts a shake of `shakeCount` seconds; a shot during a shake restarts the full time.
    void shot();
};
