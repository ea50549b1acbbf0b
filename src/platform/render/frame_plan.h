#pragma once
// What one frame draws, worked out without a GPU: the items of every mesh renderer with their
// world matrices, each enabled camera in drawing order with what it sees after view culling
// and the lights it is lit by, the lights and the scene's environment. Both renderers build it; the
// GL one then draws it.
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"

#include <cstdint>
#include <vector>

namespace nf {

class Scene;
class Mesh;
class MeshRenderer;
struct Material;
class ParticleSystem;
class RenderTexture;

struct PixelRect {
    int x = 0, y = 0; // [Units: px] bottom-left corner
    int width = 0, height = 0;
};

struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    glm::mat3 normalMatrix{1};
    Vec3 center{0}; // [Units: m] world bounding sphere
    float radius = 0;
    int layer = 0;
    bool castShadows = true;
};

// The most lights of each kind one view is lit by (the lit shader's arrays hold this many).
inline constexpr int kMaxDirectionalLightsPerView = 2;
inline constexpr int kMaxPointLightsPerView = 8;

struct CameraView {
    const Camera* camera = nullptr;
    RenderTexture* target = nullptr; // null: the screen
    int targetWidth = 0, targetHeight = 0;
    PixelRect viewport;
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 position{0}, forward{0, 0, 1};
    float aspect = 1;
    float farClip = 1000; // [Units: m] after the quality's draw distance
    // Indices into FramePlan::items: solids grouped by mesh and material, see-through ones far
    // to near.
    std::vector<std::uint32_t> opaque;
    std::vector<std::uint32_t> transparent;
    // Indices into FramePlan::particleSystems that it sees.
    std::vector<std::uint32_t> particleSystems;
    // Indices into FramePlan::lights that light it. Directional: the sun first (its shadows go
    // with the first slot), then the others in plan order. Point: the nearest to the camera,
    // measured to the edge of their reach, nearest first.
    std::vector<std::uint32_t> directionalLights; // at most kMaxDirectionalLightsPerView
    std::vector<std::uint32_t> pointLights;       // at most kMaxPointLightsPerView
};

struct LightInfo {
    LightType type = LightType::Directional;
    Vec3 position{0};
    Vec3 direction{0, 0, 1}; // where a directional light shines to
    Vec3 radiance{1};        // colour times intensity
    float range = 10;        // [Units: m]
    bool castsShadows = false;
};

struct FramePlan {
    int screenWidth = 0, screenHeight = 0; // [Units: px]
    std::vector<DrawItem> items;
    std::vector<CameraView> views; // in drawing order
    std::vector<LightInfo> lights; // directional lights first
    int sunLight = -1;             // index of the light casting the sun's shadows, or -1
    bool shadows = false;          // the sun's shadows are drawn (quality allows, a sun casts)
    std::vector<const ParticleSystem*> particleSystems; // those with particles alive
    Environment environment;
};

// Fills `plan` (reusing its storage) for a screen of that size in pixels; cameras that draw
// into a RenderTexture use its size. Animators whose bones wait for their pose (see
// animation_world.h) are posed first when a camera's view reaches them.
void planFrame(Scene& scene, Scene& persistent, int screenWidth, int screenHeight, FramePlan& plan);

} // namespace nf
