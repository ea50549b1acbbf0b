/*
 * Runs the shake as a countdown: shot() fills it, and update() spends it in frame time while
 * turning the object's local angles.
 */
#include "player/camera/CameraShake.h"

#include "platform/core/random.h"
#include "platform/reflect/registry.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

void CameraShake::awake() {
    camTransform = &transform();
}

void CameraShake::shot() {
    shakeDuration = shakeCount;
}

void CameraShake::update() {
    if (shakeDuration <= 0)
        return;
    // The jolt is not scaled by frame time, so more frames per second mean more jolts per shake.
    camTransform->setLocalEulerAngles(camTransform->localEulerAngles() +
                                      nf::random().insideUnitSphere() * shakeAmount);
    shakeDuration -= nf::Time::deltaTime();
}

NF_COMPONENT(CameraShake) {
    t.field("shakeCount", &CameraShake::shakeCount);
    t.field("shakeAmount", &CameraShake::shakeAmount);
    t.method("shot", &CameraShake::shot);
}
