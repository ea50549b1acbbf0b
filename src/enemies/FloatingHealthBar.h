#pragma once
// The health bar that floats over an enemy's head in the world: it turns to face the camera
// that draws the screen, and stretches its fill object with the fill of the enemy's health
// image, shrinking it towards the bar's left end. Hidden (with its object) until the enemy is
// first hurt, so unhurt crowds cost nothing.
#include "platform/scene/component.h"

namespace nf {
class Camera;
class GameObject;
class Image;
} // namespace nf

class FloatingHealthBar : public nf::Component {
public:
    nf::Ref<nf::Image> fill;           // (editor) the enemy's healthImage
    nf::Ref<nf::GameObject> fillShape; // (editor) the shape stretched with the fill
    float length = 1;                  // [Units: m] [Limit: > 0] the full bar's length

    void start() override;
    // Faces the camera and stretches the fill.
    void lateUpdate() override;

private:
    nf::Ref<nf::Camera> camera_;
};
