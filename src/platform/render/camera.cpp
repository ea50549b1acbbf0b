/*
 * Turns a camera's settings and its object's transform into view and projection matrices, and
 * carries world points through them to viewport fractions and on to target pixels. Lens settings
 * are limited where the matrices are built, so the stored fields stay as they were set. The names
 * at the end tie the settings to the component's reflected fields.
 */
#include "platform/render/camera.h"

#include "platform/reflect/enum_field.h"
#include "platform/render/render_texture.h"
#include "platform/scene/transform.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <string_view>
#include <utility>

namespace nf {

constexpr std::array<std::pair<std::string_view, CameraClearFlags>, 3> kClearFlagNames{{
    {"sky", CameraClearFlags::Sky},
    {"solidColor", CameraClearFlags::SolidColor},
    {"depthOnly", CameraClearFlags::DepthOnly},
}};
template <>
struct FieldTraits<CameraClearFlags> : NamedEnumFieldTraits<CameraClearFlags, kClearFlagNames> {};

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Moves the camera to the origin first, then undoes its turn; the object's scale does not
    // enter.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(Mat4(1), -t.position());
}

Mat4 Camera::projectionMatrix(float aspect, float far) const {
    const float near = std::max(1e-4f, nearClip);
    // Keeps the depth range from being empty or inverted: near 0.3 with far 0.1 gives a far of
    // 0.3003.
    far = std::max(far, near * 1.001f);
    if (orthographic) {
        const float h = std::max(1e-4f, orthographicSize);
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, near, far);
    }
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, near, far);
}

float Camera::aspect(int targetWidth, int targetHeight) const {
    const float w = static_cast<float>(targetWidth) * std::clamp(viewportRect.z, 0.0f, 1.0f);
    const float h = static_cast<float>(targetHeight) * std::clamp(viewportRect.w, 0.0f, 1.0f);
    return h > 0 && w > 0 ? w / h : 1.0f;
}

Vec3 Camera::worldToViewportPoint(Vec3 world, float aspect) const {
    const Vec4 view = viewMatrix() * Vec4(world, 1);
    const Vec4 clip = projectionMatrix(aspect) * view;
    // In perspective a point in the camera's own plane has w = 0. Behind the camera w stays
    // negative, so x and y come out mirrored and z has to be looked at as well.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return Vec3(Vec2(clip) / w * 0.5f + 0.5f, view.z);
}

Vec3 Camera::worldToScreenPoint(Vec3 world, int targetWidth, int targetHeight) const {
    const Vec3 p = worldToViewportPoint(world, aspect(targetWidth, targetHeight));
    const Vec2 size(targetWidth, targetHeight);
    // A rect of (0.5, 0, 0.5, 1) on a 200 by 100 target puts the viewport's middle at (0.5 + 0.5 *
    // 0.5) * 200 = 150, 50.
    return Vec3((Vec2(viewportRect) + Vec2(p) * Vec2(viewportRect.z, viewportRect.w)) * size, p.z);
}

NF_COMPONENT(Camera) {
    installRenderTextureSection();
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClip", &Camera::nearClip);
    t.field("farClip", &Camera::farClip);
    t.field("depth", &Camera::depth);
    t.field("clearFlags", &Camera::clearFlags);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("viewportRect", &Camera::viewportRect);
    t.field("targetTexture", &Camera::targetTexture);
    t.field("orthographic", &Camera::orthographic);
    t.field("orthographicSize", &Camera::orthographicSize);
    t.field("cullingMask", &Camera::cullingMask);
    t.field("drawStaticOnce", &Camera::drawStaticOnce);
}

} // namespace nf
