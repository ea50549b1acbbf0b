/*
 * Compares the crouch button with the body's state every frame and changes the body only when the
 * two differ, so each crouch lowers it once and each stand raises it once. start() has to come
 * first: it records the standing sizes from which crouch() works out the low pose and which
 * stand() puts back. Both moves shift the body by the same sinking(), so a crouch and a stand
 * cancel out in height.
 */
#include "player/PlayerCrouch.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_collider.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "player/controls/crouchButton.h"

#include <algorithm>

void PlayerCrouch::start() {
    button_ = nf::findFirst<crouchButton>();
    if (body)
        standingRadius_ = body->radius;
    if (view)
        standingView_ = view->transform().localPosition();
    if (hitBox)
        standingBox_ = hitBox->transform().localScale();
}

void PlayerCrouch::update() {
    // A missing button counts as let go. While something blocks the way up, roomToStand() is asked
    // again each frame, so the body rises without another press.
    const bool wanted = button_ && button_->isCrouch;
    if (wanted && !crouched_)
        crouch();
    else if (!wanted && crouched_ && roomToStand())
        stand();
}

float PlayerCrouch::crouchedBall() const {
    // The smaller radius wins, so sinking() cannot turn negative and lift a crouching body. With
    // radii 0.5 and 0.3 the body sinks 0.2.
    return std::min(crouchedRadius, standingRadius_);
}

void PlayerCrouch::crouch() {
    crouched_ = true;
    // The ball shrinks about its bottom point: the body goes down with it, feet where they were.
    transform().setPosition(transform().position() - nf::kUp * sinking());
    resizeBall(crouchedBall());
    if (hitBox) {
        // Radii 0.5 and 0.3 give a squeeze of 0.6; a standing radius of 0 keeps the full height
        // instead of dividing by zero.
        const float squeeze = standingRadius_ > 0 ? crouchedBall() / standingRadius_ : 1;
        hitBox->transform().setLocalScale(
            {standingBox_.x, standingBox_.y * squeeze, standingBox_.z});
    }
    if (view)
        view->transform().setLocalPosition({standingView_.x, crouchedViewHeight, standingView_.z});
}

void PlayerCrouch::stand() {
    crouched_ = false;
    transform().setPosition(transform().position() + nf::kUp * sinking());
    resizeBall(standingRadius_);
    if (hitBox)
        hitBox->transform().setLocalScale(standingBox_);
    if (view)
        view->transform().setLocalPosition(standingView_);
}

void PlayerCrouch::resizeBall(float radius) {
    if (!body)
        return;
    body->radius = radius;
    // A collider's shape is read as it joins the physics world.
    body->setEnabled(false);
    body->setEnabled(true);
}

bool PlayerCrouch::roomToStand() const {
    if (!body)
        return true;
    // The standing ball, raised by the margin: what it still meets is above or beside the body.
    const nf::Vec3 centre = transform().position() + transform().rotation() * body->center +
                            nf::kUp * (sinking() + kRoomMargin);
    // The body's own colliders overlap the tested ball, so they are skipped by their shared rigid
    // body; without one, only the ball itself is skipped.
    const nf::Rigidbody* own = body->attachedRigidbody();
    for (const nf::Collider* other : nf::Physics::overlapSphere(
             centre, standingRadius_, nf::kAllLayers, nf::QueryTriggers::Ignore)) {
        const bool ours = own ? other->attachedRigidbody() == own : other == body.get();
        if (!ours)
            return false;
    }
    return true;
}

NF_COMPONENT(PlayerCrouch) {
    t.field("body", &PlayerCrouch::body);
    t.field("hitBox", &PlayerCrouch::hitBox);
    t.field("view", &PlayerCrouch::view);
    t.field("crouchedRadius", &PlayerCrouch::crouchedRadius);
    t.field("crouchedViewHeight", &PlayerCrouch::crouchedViewHeight);
    t.field("crouchedPace", &PlayerCrouch::crouchedPace);
}
