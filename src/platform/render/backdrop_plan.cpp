#include "platform/render/backdrop_plan.h"

#include "platform/render/frustum.h"
#include "platform/render/material.h"
#include "platform/render/quality_settings.h"

#include <algorithm>
#include <cfloat>
#include <glm/ext/matrix_clip_space.hpp>

namespace nf {
namespace {

// [Units: m] room left before and behind the static scenery along the view.
constexpr float kDepthMargin = 1;

void mix(std::uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull; // FNV-1a
}
template <class T> void mixValue(std::uint64_t& hash, const T& value) {
    mix(hash, &value, sizeof value);
}

bool inBackdrop(const CameraView& view, const DrawItem& item) {
    return item.isStatic && layerDrawn(view.camera->cullingMask, item.layer);
}

} // namespace

bool fitBackdrop(const FramePlan& plan, CameraView& view) {
    const Camera& camera = *view.camera;
    const Quat turn = camera.transform().rotation();
    const glm::mat3 toView = glm::mat3_cast(glm::conjugate(turn));
    Vec3 low(FLT_MAX), high(-FLT_MAX);
    std::uint64_t key = 14695981039346656037ull;
    bool any = false;
    for (const DrawItem& item : plan.items) {
        if (!inBackdrop(view, item))
            continue;
        const Vec3 p = toView * item.center;
        low = glm::min(low, p - item.radius);
        high = glm::max(high, p + item.radius);
        for (const void* part :
             {static_cast<const void*>(item.renderer), static_cast<const void*>(item.mesh),
              static_cast<const void*>(item.material)})
            mixValue(key, part);
        mixValue(key, item.center);
        mixValue(key, item.radius);
        any = true;
    }
    if (!any)
        return false;
    const float half = 0.5f * std::max(high.x - low.x, high.y - low.y);
    const Vec2 middle = (Vec2(low) + Vec2(high)) * 0.5f;
    view.backdropViewProjection =
        glm::orthoLH_NO(middle.x - half, middle.x + half, middle.y - half, middle.y + half,
                        low.z - kDepthMargin, high.z + kDepthMargin) *
        Mat4(toView);
    view.backdropSize = std::clamp(QualitySettings::current().backdropSize, 16, 4096);

    // What else the picture shows: its light, the detail it is drawn with, its clear colour.
    mixValue(key, turn);
    mixValue(key, view.backdropSize);
    mixValue(key, QualitySettings::qualityLevel());
    mixValue(key, view.orthographicHeight);
    mixValue(key, camera.cullingMask);
    mixValue(key, camera.clearFlags);
    mixValue(key, camera.backgroundColor);
    mixValue(key, plan.environment.ambientColor);
    mixValue(key, plan.environment.skyHorizonColor);
    for (std::uint32_t i : view.directionalLights) {
        mixValue(key, plan.lights[i].direction);
        mixValue(key, plan.lights[i].radiance);
    }
    view.backdropKey = key;
    return true;
}

void planBackdropView(const FramePlan& plan, const CameraView& view, CameraView& picture) {
    picture.camera = view.camera;
    picture.target = view.target;
    picture.targetWidth = picture.targetHeight = view.backdropSize;
    picture.viewport = PixelRect{0, 0, view.backdropSize, view.backdropSize};
    picture.aspect = 1;
    picture.viewProjection = view.backdropViewProjection;
    picture.projection = view.backdropViewProjection * glm::inverse(view.view);
    picture.view = view.view;
    picture.forward = view.forward;
    // The eye for highlights: behind the middle of the picture's near side, as far back as the
    // camera's own far side reaches.
    const Vec4 nearMiddle = glm::inverse(view.backdropViewProjection) * Vec4(0, 0, -1, 1);
    picture.position = Vec3(nearMiddle) / nearMiddle.w - view.forward * view.farClip;
    picture.farClip = view.farClip;
    picture.orthographicHeight = view.orthographicHeight; // detail as the camera sees it
    picture.heightAtOneMetre = view.heightAtOneMetre;
    picture.fog = false;
    picture.backdrop = false;
    picture.directionalLights = view.directionalLights;
    picture.pointLights.clear();
    picture.particleSystems.clear();
    picture.opaque.clear();
    picture.transparent.clear();
    const Frustum frustum = Frustum::fromMatrix(picture.viewProjection);
    for (std::uint32_t i = 0; i < plan.items.size(); ++i) {
        const DrawItem& item = plan.items[i];
        if (inBackdrop(view, item) && frustum.intersectsSphere(item.center, item.radius))
            addToLists(plan, viewItemFor(picture, plan, i), picture);
    }
    sortLists(plan, picture);
}

} // namespace nf
