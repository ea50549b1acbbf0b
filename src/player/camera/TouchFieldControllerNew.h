#pragma once
// A second camera rig: places a camera behind a target, looking along the rig's smoothed
// pitch and yaw, at distanceFromTarget. Only its own start calls moveCamera, so it places the
// camera once. Every frame it also cancels its own object's roll, one frame late.
#include "platform/core/math.h"
#include "platform/scene/component.h"

class TouchFieldControllerNew : public nf::Component {
public:
    // Fields in declared order.
    float Zrotation = 0;                // [Units: degrees] roll to turn by on the next frame
    nf::Ref<nf::GameObject> camera;     // (editor) the camera it places
    float yaw = 0;                      // [Units: degrees]
    float pitch = 0;                    // [Units: degrees] positive looks down
    nf::Ref<nf::GameObject> target;     // (editor) what the camera looks at
    float distanceFromTarget = 3;       // [Units: m] [Limit: >= 0]
    float rotationSmoothTime = 0.05f;   // [Units: s] [Limit: > 0] about the time to catch up
    nf::Vec3 rotationSmoothVelocity{0}; // [Units: degrees/s] the smoothing's state
    nf::Vec3 currentRotation{0};        // [Units: degrees] smoothed (pitch, yaw, roll)

    // Turns by (x, y) degrees (right, and up for a positive y), smooths towards the new angles
    // and places the camera.
    void moveCamera(float x, float y);

    void start() override;
    void update() override;
};
