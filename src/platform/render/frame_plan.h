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

// One mesh to draw at one place: a mesh renderer's mesh, or one section of it.
struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr; // the full form
    const Material* material = nullptr;
    Mat4 model{1};
    glm::mat3 normalMatrix{1};
    Vec3 center{0}; // [Units: m] world bounding sphere
    float radius = 0;
    float scale = 1; // the model's largest stretch along an axis
    int layer = 0;
    bool castShadows = true;
    bool isStatic = false; // see MeshRenderer::isStatic
};

// An item as one view draws it.
struct ViewItem {
    std::uint32_t item = 0;     // index into FramePlan::items
    const Mesh* mesh = nullptr; // the item's mesh or the simpler form of it that the view draws
    const Material* material = nullptr; // the item's
    bool lamps = false;                 // within reach of one of the view's point lights
    float nearSide = 0; // [Units: m] from the camera to the near side of its bounds (0 inside)
};

// The most lights of each kind one view is lit by (the lit shader's arrays hold this many).
inline constexpr int kMaxDirectionalLightsPerView = 2;
inline constexpr int kMaxPointLightsPerView = 8;

struct CameraView {
    const Camera* camera = nullptr;
    RenderTexture* target = nullptr; // null: the screen, at the scene size of the plan
    int targetWidth = 0, targetHeight = 0;
    PixelRect viewport;
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 position{0}, forward{0, 0, 1};
    float aspect = 1;
    float farClip = 1000; // [Units: m] after the quality's draw distance
    // [Units: m] the height the view shows: at 1 m ahead when perspective (then it grows with
    // distance), everywhere when orthographic.
    float heightAtOneMetre = 1;
    float orthographicHeight = 0; // 0: perspective
    bool fog = true;              // the environment's distance fog applies
    // A camera that draws the static scenery once (Camera::drawStaticOnce) shows a still picture
    // of it first; its lists then hold only what is not static.
    bool backdrop = false;
    Mat4 backdropViewProjection{1}; // world to the picture's clip space (-1 to 1)
    int backdropSize = 0;           // [Units: px] side of the square picture
    // Changes whenever the picture would: it is drawn again when it does.
    std::uint64_t backdropKey = 0;
    // Solids in runs of one mesh and material (and of items within a lamp's reach or not),
    // nearest run first and near to far within each; see-through ones far to near.
    std::vector<ViewItem> opaque;
    std::vector<ViewItem> transparent;
    // Indices into FramePlan::particleSystems that it sees.
    std::vector<std::uint32_t> particleSystems;
    // Indices into FramePlan::lights that light it. Directional: the sun first (its shadows go
    // with the first slot), then the others in plan order. Point: of those whose reach meets the
    // view, the nearest to the camera measured to the edge of their reach, nearest first, as
    // many as the quality level allows.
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
    // [Units: px] what the cameras that draw to the screen draw into: the screen at the
    // quality's render scale, stretched over it once they are drawn.
    int sceneWidth = 0, sceneHeight = 0;
    std::vector<DrawItem> items;
    std::vector<CameraView> views; // in drawing order
    std::vector<LightInfo> lights; // directional lights first
    int sunLight = -1;             // index of the light casting the sun's shadows, or -1
    bool shadows = false;          // the sun's shadows are drawn (quality allows, a sun casts)
    std::vector<const ParticleSystem*> particleSystems; // those with particles alive
    Environment environment;
};

// Fills `plan` (reusing its storage) for a screen of that size in pixels; cameras that draw
// into a RenderTexture use its size, those that draw to the screen the scene size. Animators
// whose bones wait for their pose (see animation_world.h) are posed first when a camera's view
// reaches them.
void planFrame(Scene& scene, Scene& persistent, int screenWidth, int screenHeight, FramePlan& plan);

// Whether a culling mask draws that layer.
bool layerDrawn(int mask, int layer);
// Adds what the view draws of an item (nothing when its mesh is null) to the list it belongs to.
void addToLists(const FramePlan& plan, const ViewItem& drawn, CameraView& view);
// Puts the view's lists in drawing order: solids in runs of one mesh, material and lamp reach
// for instanced drawing, the run with the nearest item first and each run near to far;
// see-through ones far to near.
void sortLists(const FramePlan& plan, CameraView& view);

// [Units: fraction of the view's height] how long `metres` look `distance` metres ahead.
float apparentSize(const CameraView& view, float distance, float metres);
// How the view draws the item: its form by the quality's detail, or nothing (mesh null) when
// the item looks smaller than the quality's smallest size; and whether its lamps reach it.
ViewItem viewItemFor(const CameraView& view, const FramePlan& plan, std::uint32_t item);

} // namespace nf
