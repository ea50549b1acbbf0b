/*
 * Copies the counters, reload flag, range and camera pose of the gun in hand out of a scene, and
 * gives nothing when there is no player or no gun.
 */
#include "weapons/gun_in_hand_view.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "player/Controllers.h"
#include "weapons/gunAbstruct.h"
#include "weapons/gun_in_hand.h"

std::optional<GunInHandView> GunInHandView::of(const nf::Scene& scene) {
    const Controllers* player = scene.findFirst<Controllers>();
    const gunAbstruct* gun = player ? gunModelInHand(*player) : nullptr;
    if (!gun)
        return std::nullopt;
    GunInHandView view{gun->getBulletCount(), gun->getSaveBulletCount(), gun->needToLoadGun,
                       gun->range, std::nullopt};
    // The camera is optional: a gun without one still gives its numbers.
    if (const nf::Camera* camera = gun->playerCam.get())
        view.camera = Eye{camera->transform().position(), camera->transform().forward()};
    return view;
}
