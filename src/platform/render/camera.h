#pragma once
// A view of the world drawn to the screen or into a RenderTexture (the minimap). Every enabled
// camera draws each frame, lowest `depth` first, so a higher one draws over it. A camera looks
// along its object's forward (+z) axis with its up (+y) axis up; a positive pitch looks down.
#include "platform/core/math.h"
#include "platform/render/render_world.h"
#include "platform/scene/component.h"

#include <memory>

namespace nf {

class RenderTexture;

enum class CameraClearFlags {
    Sky,        // the gradient sky of the scene's RenderSettings
    SolidColor, // backgroundColor
    DepthOnly,  // keeps what lower cameras drew (an overlay)
};

class Camera : public RenderListed<Camera> {
public:
    float fieldOfView = 60; // [Units: deg] [Limit: 1 to 179] vertical, for a perspective view
    float nearClip = 0.3f;  // [Units: m] [Limit: > 0]
    float farClip = 1000;   // [Units: m] [Limit: > nearClip] the quality's draw distance may cut it
    float depth = 0;        // drawing order: lower first
    CameraClearFlags clearFlags = CameraClearFlags::Sky;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // Part of the target drawn into: x, y of the bottom-left corner, width, height, as fractions.
    Vec4 viewportRect{0, 0, 1, 1};
    // Drawn into instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;
    bool orthographic = false;
    float orthographicSize = 5; // [Units: m] [Limit: > 0] half the view's height when orthographic
    int cullingMask = -1;       // one bit per layer that it draws; -1 draws all
    // An orthographic camera (the minimap's) that draws the static renderers it sees once, into
    // a picture of all of them along its own orientation, and each frame shows that picture with
    // the rest drawn over it. The picture is drawn again only when it would change: a static
    // renderer comes or goes, a directional light or the ambient light changes, the quality
    // level changes or the camera turns.
    bool drawStaticOnce = false;

    // World to the camera's own axes: x right, y up, z forward (metres ahead).
    Mat4 viewMatrix() const;
    // To OpenGL clip space, for a view of that width / height.
    Mat4 projectionMatrix(float aspect) const { return projectionMatrix(aspect, farClip); }
    Mat4 projectionMatrix(float aspect, float far) const;
    // Width / height of its viewport rect on a target of that size in pixels.
    float aspect(int targetWidth, int targetHeight) const;
    // x, y from 0 to 1 across its viewport rect ((0, 0) bottom-left); z metres in front of it
    // (negative behind it).
    Vec3 worldToViewportPoint(Vec3 world, float aspect) const;
    // Pixels of a target of that size from its bottom-left corner; z metres in front of it.
    Vec3 worldToScreenPoint(Vec3 world, int targetWidth, int targetHeight) const;
};

} // namespace nf
