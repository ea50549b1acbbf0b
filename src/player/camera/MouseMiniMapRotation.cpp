#include "player/camera/MouseMiniMapRotation.h"

#include "platform/reflect/registry.h"

namespace {
// [Units: degrees] roll of the map while the rig looks along yaw 0.
constexpr float kRollAtYawZero = 90;
} // namespace

void MouseMiniMapRotation::update() {
    if (!cameraRotation)
        return;
    const nf::Vec3 own = transform().eulerAngles();
    const float rigYaw = cameraRotation->transform().localEulerAngles().y;
    transform().setEulerAngles({own.x, own.y, kRollAtYawZero - rigYaw});
}

NF_COMPONENT(MouseMiniMapRotation) {
    t.field("cameraRotation", &MouseMiniMapRotation::cameraRotation);
}
