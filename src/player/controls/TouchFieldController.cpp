/*
 * Adds drags up as angles in camRotation and writes them whole to the transform, without reading
 * its rotation back after start.
 */
#include "player/controls/TouchFieldController.h"

#include "platform/reflect/registry.h"
#include "platform/time/time.h"

#include <algorithm>

void TouchFieldController::start() {
    const nf::Quat q = transform().localRotation();
    camRotation = nf::Vec4{q.x, q.y, q.z, q.w};
    moveCamera(0, 0);
}

void TouchFieldController::moveCamera(float x, float y) {
    const float dt = nf::Time::deltaTime();
    // With a frame of 0.02 s, a drag of 10 px turns the yaw by 0.02 x 10 x 9 = 1.8 degrees.
    camRotation.y += dt * x * kTurnRate;
    camRotation.x -= dt * y * kTurnRate;
    camRotation.x = std::clamp(camRotation.x, -kPitchLimit, kPitchLimit);
    transform().setLocalEulerAngles(nf::Vec3{camRotation.x, camRotation.y, camRotation.z});
}

NF_COMPONENT(TouchFieldController) {}
