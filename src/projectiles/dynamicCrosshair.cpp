/*
 * Eases the crosshair's scale every frame and then casts a ray along the player's camera to choose
 * its colour and the gun to feed. The gun reference is the state that links the frames: it is
 * taken on meeting an enemy, kept while the ray stays on enemies, and dropped when the ray meets
 * something else or the gun is switched off. Without a player controller the scale still settles,
 * but no aiming is done.
 */
#include "projectiles/dynamicCrosshair.h"

#include "enemies/Enemy.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/registry.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "player/Controllers.h"
#include "projectiles/CrosshairTarget.h"

#include <algorithm>

namespace {
constexpr nf::Color kOverEnemy{1, 0, 0, 1};
constexpr nf::Color kOverOther{1, 1, 1, 1};
} // namespace

void dynamicCrosshair::start() {
    if (Controllers* controller = nf::findFirst<Controllers>()) {
        cam = controller->gameObject().getComponentInChildren<nf::Camera>();
        player = controller->getComponent<nf::Rigidbody>();
    }
    endVec = kWideScale;
    img = getComponent<nf::Image>();
}

void dynamicCrosshair::update() {
    const nf::Rigidbody* body = player.get();
    const bool moving = body && glm::length(body->velocity()) > kMovingSpeed;
    const nf::Vec3 target = moving ? kWideScale : kRestScale;
    // A fraction of the remaining gap, so the approach slows as it nears the target: a 0.02 s
    // frame gives 0.008 and takes 2 to 1.992. The clamp stops a very long frame from overshooting.
    const float f = std::clamp(nf::Time::deltaTime() * kSettleRate, 0.0f, 1.0f);
    const nf::Vec3 scale = transform().localScale();
    transform().setLocalScale(scale + (target - scale) * f);
    aim();
}

void dynamicCrosshair::letGoOfGunPutAway() {
    CrosshairTarget* fed = gun.get();
    if (!fed || fed->isActiveAndEnabled())
        return;
    fed->initCrossHairDiffrents();
    gun = nullptr;
}

void dynamicCrosshair::aim() {
    // Comes before the ray because a ray that hits nothing returns early, and a gun put away must
    // be released even then.
    letGoOfGunPutAway();
    const nf::Camera* view = cam.get();
    if (!view || !nf::Physics::raycast(view->transform().position(), view->transform().forward(),
                                       nf::kInfiniteDistance, nf::kDefaultRaycastLayers, hit))
        return;
    if (hit.gameObject->layer == Enemy::kEnemyLayer) {
        // The scene is searched only while no gun is held, not on every frame over an enemy.
        if (!gun)
            gun = nf::findFirst<CrosshairTarget>();
        if (nf::Image* image = img.get())
            image->color = kOverEnemy;
        if (CrosshairTarget* feeding = gun.get())
            feeding->ShotCrosshear(hit.distance);
        return;
    }
    // Clearing the reference afterwards means the gun is told once, not on every frame spent off
    // the enemy.
    if (CrosshairTarget* fed = gun.get())
        fed->initCrossHairDiffrents();
    gun = nullptr;
    if (nf::Image* image = img.get())
        image->color = kOverOther;
}

void dynamicCrosshair::shot() {
    transform().setLocalScale(endVec);
}

NF_COMPONENT(dynamicCrosshair) {}
