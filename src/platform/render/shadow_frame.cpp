/*
 * Fits an orthographic box, looking along the sun, round a ball that encloses the camera's view up
 * to the shadow distance. The ball is sized first, then its centre is turned into light space and
 * snapped to texels, and the box is built round the snapped centre.
 */
#include "platform/render/shadow_frame.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace nf {
namespace {

// [Units: m] how far beyond the covered ball, towards the sun, casters still throw shadows in.
constexpr float kCasterReach = 80;

} // namespace

ShadowFrame makeShadowFrame(const CameraView& view, Vec3 sunDirection, float shadowDistance,
                            int resolution) {
    const Camera& camera = *view.camera;
    const float reach = std::min(shadowDistance, view.farClip);
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : reach * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * view.aspect;
    // From the ball's centre, half way along the reach, to a far corner of the view. Reach 40, a
    // 90 degree field of view and aspect 1 give sqrt(400 + 1600 + 1600) = 60.
    const float radius =
        std::sqrt(reach * reach * 0.25f + halfHeight * halfHeight + halfWidth * halfWidth);
    const Vec3 center = view.position + view.forward * (reach * 0.5f);

    const Vec3 dir =
        normalizedOrZero(sunDirection) == Vec3(0) ? -kUp : glm::normalize(sunDirection);
    // lookAtLH breaks down when up is parallel to the direction, so a nearly vertical sun uses
    // kForward.
    const Vec3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
    const Mat4 turn = glm::lookAtLH(Vec3(0), dir, up);
    const float texel = 2 * radius / static_cast<float>(std::max(1, resolution));
    Vec3 c = Vec3(turn * Vec4(center, 1));
    // The turn has no translation, so the texel grid stays put in the world while the camera
    // moves.
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;

    ShadowFrame frame;
    frame.worldToClip = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                        c.z - radius - kCasterReach, c.z + radius) *
                        turn;
    frame.volume = Frustum::fromMatrix(frame.worldToClip);
    frame.texelSize = texel;
    return frame;
}

} // namespace nf
