#pragma once
// The body's crouch, on the player's body object: while the crouch button's isCrouch holds, the
// body is lower and shorter and walks slower; once it is let go, the body stands up again as soon
// as there is room above it.
//
// Crouching shrinks the body's ball (its collider) to crouchedRadius about the same bottom point,
// so the body sinks by the difference, squeezes the body's box (its second collider) to the
// same height, lowers the view to crouchedViewHeight above the body's centre, and slows the walk
// to crouchedPace. Standing needs the standing ball's room free of every solid collider but the
// body's own. The standing sizes are those the scene gave when the component started.
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace nf {
class SphereCollider;
} // namespace nf
class crouchButton;

class PlayerCrouch : public nf::Component {
public:
    // [Units: m] how far the standing ball may dip into what is under it (the ground, a slope)
    // and still have room: only what is above counts.
    static constexpr float kRoomMargin = 0.1f;

    nf::Ref<nf::SphereCollider> body; // (editor) the body's ball, on the body object itself
    nf::Ref<nf::GameObject> hitBox;   // (editor) the object of the body's box, squeezed in height
    nf::Ref<nf::GameObject> view;     // (editor) the camera, lowered in the body's own axes
    float crouchedRadius = 0.3f;      // [Units: m] [Limit: > 0, up to the standing radius]
    float crouchedViewHeight = 0.3f;  // [Units: m] the view's local height while crouched
    float crouchedPace = 0.5f;        // [Limit: 0 to 1] of the walking speed, while crouched

    void start() override;
    void update() override;

    bool crouched() const { return crouched_; }
    // The share of the walking speed the body has now: 1 standing, crouchedPace crouched.
    float pace() const { return crouched_ ? crouchedPace : 1; }

private:
    void crouch();
    void stand();
    bool roomToStand() const;
    // Sets the ball's radius and makes the physics world take it.
    void resizeBall(float radius);
    float crouchedBall() const; // [Units: m] the ball's radius crouched
    // [Units: m] how much lower the body's centre is while crouched.
    float sinking() const { return standingRadius_ - crouchedBall(); }

    nf::Ref<crouchButton> button_; // found by type at start
    float standingRadius_ = 0.5f;  // [Units: m]
    nf::Vec3 standingView_{0};     // the view's local position standing
    nf::Vec3 standingBox_{1};      // the box object's local scale standing
    bool crouched_ = false;
};
