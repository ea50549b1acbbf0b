/*
 * Adds turns to a target yaw and pitch, eases the shown angles towards them and places the camera
 * from the eased result. Separately, update() feeds the object's own roll back as the next
 * correction.
 */
#include "player/camera/TouchFieldControllerNew.h"

#include "platform/reflect/registry.h"
#include "platform/time/time.h"

void TouchFieldControllerNew::start() {
    moveCamera(0, 0);
}

void TouchFieldControllerNew::moveCamera(float x, float y) {
    yaw += x;
    pitch -= y;
    currentRotation =
        nf::smoothDamp(currentRotation, nf::Vec3{pitch, yaw, 0}, rotationSmoothVelocity,
                       rotationSmoothTime, nf::Time::deltaTime());
    if (!camera)
        return;
    nf::Transform& view = camera->transform();
    view.setEulerAngles(currentRotation);
    // The angles must be set first, because forward() depends on them.
    if (target)
        view.setPosition(target->transform().position() - view.forward() * distanceFromTarget);
}

void TouchFieldControllerNew::update() {
    transform().rotate(nf::kForward, Zrotation);
    // A roll of 10 read here stores -10, which the next frame's rotate() takes off.
    Zrotation = -transform().localEulerAngles().z;
}

NF_COMPONENT(TouchFieldControllerNew) {
    t.field("Zrotation", &TouchFieldControllerNew::Zrotation);
    t.field("camera", &TouchFieldControllerNew::camera);
    t.field("target", &TouchFieldControllerNew::target);
    t.field("distanceFromTarget", &TouchFieldControllerNew::distanceFromTarget);
    t.field("rotationSmoothTime", &TouchFieldControllerNew::rotationSmoothTime);
}
