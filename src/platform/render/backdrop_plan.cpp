/*
 * Works out a square orthographic picture of the static items a camera's mask lets through, and
 * splits it into horizontal bands that are drawn as views of their own. fitBackdrop comes first,
 * on a view whose lights and heights are already set: it boxes the items in the camera's axes and
 * leaves a matrix, a pixel size and a key in the view. planBackdropView reads those and fills a
 * second view for one band, with the detail choice and sorting of a camera's own view.
 */
#include "platform/render/backdrop_plan.h"

#include "platform/render/frustum.h"
#include "platform/render/material.h"
#include "platform/render/quality_settings.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace nf {
namespace {

// [Units: m] room left before and behind the static scenery along the view.
constexpr float kDepthMargin = 1;

// The picture's key: every word of what it shows mixed in, a multiply and a shift a word (it is
// worked out each frame over every static item, so it must be cheap).
void mixWord(std::uint64_t& hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
    hash ^= hash >> 29;
}
void mixFloats(std::uint64_t& hash, const float* values, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        std::uint32_t bits = 0;
        // The float's bits are taken, not its value turned into an integer, which would make 0.25
        // and 0.75 the same word.
        std::memcpy(&bits, &values[i], sizeof bits);
        mixWord(hash, bits);
    }
}
template <int N> void mixVec(std::uint64_t& hash, const glm::vec<N, float>& v) {
    mixFloats(hash, &v[0], N);
}

bool inBackdrop(const CameraView& view, const DrawItem& item) {
    return item.isStatic && layerDrawn(view.camera->cullingMask, item.layer);
}

} // namespace

bool fitBackdrop(const FramePlan& plan, CameraView& view) {
    const Camera& camera = *view.camera;
    const Quat turn = camera.transform().rotation();
    // The camera's position does not enter here, so the box and the key stay as they are while it
    // moves without turning.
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
            mixWord(key, reinterpret_cast<std::uintptr_t>(part));
        mixVec(key, Vec4(item.center, item.radius));
        any = true;
    }
    // Without an item the box still has its inverted starting limits, and no matrix can be made of
    // it.
    if (!any)
        return false;
    // The longer side sets both, so a pixel spans the same metres across and up: items over 100 m
    // by 40 m give half = 50, a box 100 m square about their middle.
    const float half = 0.5f * std::max(high.x - low.x, high.y - low.y);
    const Vec2 middle = (Vec2(low) + Vec2(high)) * 0.5f;
    view.backdropViewProjection =
        glm::orthoLH_NO(middle.x - half, middle.x + half, middle.y - half, middle.y + half,
                        low.z - kDepthMargin, high.z + kDepthMargin) *
        Mat4(toView);
    view.backdropSize = std::clamp(QualitySettings::current().backdropSize, 16, 4096);

    // What else the picture shows: its light, the detail it is drawn with, its clear colour.
    mixVec(key, Vec4(turn.x, turn.y, turn.z, turn.w));
    mixWord(key, static_cast<std::uint64_t>(view.backdropSize));
    mixWord(key, static_cast<std::uint64_t>(QualitySettings::qualityLevel()));
    mixFloats(key, &view.orthographicHeight, 1);
    mixWord(key, static_cast<std::uint32_t>(camera.cullingMask));
    mixWord(key, static_cast<std::uint64_t>(camera.clearFlags));
    mixVec(key, camera.backgroundColor);
    mixVec(key, plan.environment.ambientColor);
    mixVec(key, plan.environment.skyHorizonColor);
    // Values go in, not indices: a light that merely changes its place in plan.lights leaves the
    // key alone.
    for (std::uint32_t i : view.directionalLights) {
        mixVec(key, plan.lights[i].direction);
        mixVec(key, plan.lights[i].radiance);
    }
    view.backdropKey = key;
    return true;
}

int backdropBandStart(const CameraView& view, int band, int bands) {
    // Rounded up, so the bands reach the top: 1024 rows in 3 bands give 342 each, starting at 0,
    // 342 and 684, and the min below cuts the last to 340. `bands` must be above 0.
    const int height = (view.backdropSize + bands - 1) / bands;
    return std::min(view.backdropSize, band * height);
}

int backdropBandHeight(const CameraView& view, int band, int bands) {
    return backdropBandStart(view, band + 1, bands) - backdropBandStart(view, band, bands);
}

void planBackdropView(const FramePlan& plan, const CameraView& view, int band, int bands,
                      CameraView& picture) {
    const int start = backdropBandStart(view, band, bands);
    // Rounding up can use the rows early (16 rows in 10 bands are gone after 8) and leave empty
    // bands; one row keeps the divisions below from dividing by zero.
    const int height = std::max(1, backdropBandHeight(view, band, bands));
    picture.camera = view.camera;
    picture.target = view.target;
    picture.targetWidth = view.backdropSize;
    picture.targetHeight = height;
    picture.viewport = PixelRect{0, 0, view.backdropSize, height};
    picture.aspect = static_cast<float>(view.backdropSize) / static_cast<float>(height);
    // The band's rows of the picture stretched to the whole of clip space's height.
    const float size = static_cast<float>(view.backdropSize);
    const float low = -1 + 2 * static_cast<float>(start) / size;
    const float high = -1 + 2 * static_cast<float>(start + height) / size;
    // For rows 256 to 511 of 1024, low is -0.5 and high 0: y is scaled by 4, then moved by 1,
    // which takes -0.5 to -1 and 0 to 1.
    const Mat4 toBand = glm::translate(Mat4(1), Vec3(0, -(low + high) / (high - low), 0)) *
                        glm::scale(Mat4(1), Vec3(1, 2 / (high - low), 1));
    picture.viewProjection = toBand * view.backdropViewProjection;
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
    // Must be empty before viewItemFor runs, or lamps left from an earlier use of `picture` would
    // mark items as lit.
    picture.pointLights.clear();
    picture.particleSystems.clear();
    picture.opaque.clear();
    picture.transparent.clear();
    // Taken from the band's matrix, so an item that crosses the edge between two bands is drawn in
    // both.
    const Frustum frustum = Frustum::fromMatrix(picture.viewProjection);
    for (std::uint32_t i = 0; i < plan.items.size(); ++i) {
        const DrawItem& item = plan.items[i];
        if (inBackdrop(view, item) && frustum.intersectsSphere(item.center, item.radius))
            addToLists(plan, viewItemFor(picture, plan, i), picture);
    }
    sortLists(plan, picture);
}

} // namespace nf
