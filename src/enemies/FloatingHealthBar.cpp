/*
 * Turns the bar with the screen camera and redraws its fill each frame from the fill amount of the
 * health image. The camera is looked up once in start; without one the bar keeps its rotation but
 * still stretches.
 */
#include "enemies/FloatingHealthBar.h"

#include "platform/reflect/registry.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"

void FloatingHealthBar::start() {
    // The screen's camera: the first that does not draw into a texture (the minimap does).
    for (nf::Camera* candidate : gameObject().scene().findAll<nf::Camera>())
        if (!candidate->targetTexture) {
            camera_ = candidate;
            break;
        }
}

void FloatingHealthBar::lateUpdate() {
    if (const nf::Camera* view = camera_.get())
        transform().setRotation(view->transform().rotation());
    const nf::Image* image = fill.get();
    nf::GameObject* shape = fillShape.get();
    if (!image || !shape)
        return;
    const float shown = image->fillAmount; // kept in [0, 1] by the image
    nf::Transform& t = shape->transform();
    const nf::Vec3 scale = t.localScale();
    t.setLocalScale({length * shown, scale.y, scale.z});
    const nf::Vec3 at = t.localPosition();
    // Scaling works about the shape's centre, so the shape also moves left by half the missing
    // length. With length 1 and shown 0.25, x becomes -0.375, and a shape one unit wide covers
    // -0.5 to -0.25.
    t.setLocalPosition({-length * (1 - shown) / 2, at.y, at.z});
}

NF_COMPONENT(FloatingHealthBar) {
    t.field("fill", &FloatingHealthBar::fill);
    t.field("fillShape", &FloatingHealthBar::fillShape);
    t.field("length", &FloatingHealthBar::length);
}
