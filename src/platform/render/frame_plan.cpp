/*
 * Gathers what the persistent and the current scene hold into flat lists of items, lights and
 * particle systems, then fills one view for each camera that has pixels to draw. Views refer to
 * those lists by index, so the lists must be complete and in their final order before the first
 * view is filled. Within a view the order matters too: placement gives the frustum, the frustum
 * chooses the lights, and the lights feed the backdrop's key and the lamp flag of each item. The
 * helpers for choosing and sorting items also serve the backdrop's bands.
 */
#include "platform/render/frame_plan.h"

#include "platform/animation/animation_world.h"
#include "platform/render/backdrop_plan.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace nf {
namespace {

struct Sphere {
    Vec3 center{0};
    float radius = 0;
};

// The items of a renderer: one for its mesh, or one per section of it.
void addItems(const MeshRenderer& r, std::vector<DrawItem>& items) {
    if (!r.mesh)
        return;
    const Mat4 model = r.transform().localToWorldMatrix();
    const glm::mat3 linear(model);
    // A renderer scaled to nothing (a rocket after its explosion) draws nothing.
    if (std::abs(glm::determinant(linear)) < 1e-12f)
        return;
    // Keeps normals at right angles to surfaces under uneven scale. The determinant check above
    // must come first, as a flattened matrix has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // The columns are the model's axes in the world, so the longest one bounds the sphere's
    // growth: a scale of (1, 3, 2) turns a radius of 2 into 6.
    const float scale =
        std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    const auto add = [&](const Mesh& mesh) {
        if (mesh.indices().empty())
            return;
        DrawItem& item = items.emplace_back();
        item.renderer = &r;
        item.mesh = &mesh;
        item.material = &r.drawnMaterial();
        item.model = model;
        item.normalMatrix = normalMatrix;
        item.center = Vec3(model * Vec4(mesh.bounds().center(), 1));
        item.radius = mesh.boundingRadius() * scale;
        item.scale = scale;
        item.layer = r.gameObject().layer;
        item.castShadows = r.castShadows;
        item.isStatic = r.isStatic;
    };
    // A mesh with sections is added through them alone; adding it whole as well would draw it
    // twice.
    if (r.mesh->sections().empty())
        add(*r.mesh);
    for (const auto& section : r.mesh->sections())
        add(*section);
}

// Needs at least one particle, as it starts from the first; planFrame lists no system without any.
Sphere particleBounds(const ParticleSystem& system) {
    const auto& particles = system.particles();
    Vec3 low = particles.front().position, high = low;
    float largest = 0;
    for (const Particle& p : particles) {
        low = glm::min(low, p.position);
        high = glm::max(high, p.position);
        largest = std::max(largest, p.size);
    }
    const float grow = std::max(1.0f, system.endSizeFactor);
    // Half the box's diagonal plus the largest size at its most grown: a box 6 by 8 by 0 m, size
    // 0.5 and end factor 2 give 5 + 1 = 6.
    return Sphere{(low + high) * 0.5f, glm::length(high - low) * 0.5f + largest * grow};
}

PixelRect viewportPixels(const Vec4& rect, int width, int height) {
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f);
    const float y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f);
    const auto px = [](float f, int size) {
        return static_cast<int>(std::lround(f * static_cast<float>(size)));
    };
    PixelRect p;
    p.x = px(x0, width);
    p.y = px(y0, height);
    // Edges are rounded, not widths, so neighbouring rects meet without a gap or overlap: on 101
    // px, two halves become 0 to 51 and 51 to 101, where two rounded widths would take 102.
    p.width = px(x1, width) - p.x;
    p.height = px(y1, height) - p.y;
    return p;
}

// Reads v.position, so the view must be placed first. The sun goes in ahead of the loop, which
// then passes over it, and so it survives the cut to the limit.
void chooseLights(const FramePlan& plan, const Frustum& frustum, CameraView& v) {
    v.directionalLights.clear();
    v.pointLights.clear();
    if (plan.sunLight >= 0)
        v.directionalLights.push_back(static_cast<std::uint32_t>(plan.sunLight));
    for (std::uint32_t i = 0; i < plan.lights.size(); ++i) {
        const LightInfo& l = plan.lights[i];
        // A lamp whose reach lies outside the view lights nothing it shows.
        if (l.type == LightType::Point && frustum.intersectsSphere(l.position, l.range))
            v.pointLights.push_back(i);
        else if (l.type != LightType::Point && static_cast<int>(i) != plan.sunLight)
            v.directionalLights.push_back(i);
    }
    if (v.directionalLights.size() > kMaxDirectionalLightsPerView)
        v.directionalLights.resize(kMaxDirectionalLightsPerView);
    // Negative when the camera is within the lamp's reach. A lamp 20 m away with a range of 15 (5)
    // comes before one 8 m away with a range of 2 (6).
    const auto reachDistance = [&](std::uint32_t i) {
        const LightInfo& l = plan.lights[i];
        return glm::length(l.position - v.position) - l.range;
    };
    // Stable, so lamps at equal distances keep the plan's order and the cut below chooses the same
    // ones each time.
    std::stable_sort(
        v.pointLights.begin(), v.pointLights.end(),
        [&](std::uint32_t a, std::uint32_t b) { return reachDistance(a) < reachDistance(b); });
    const auto most = static_cast<size_t>(
        std::clamp(QualitySettings::current().maxPointLights, 0, kMaxPointLightsPerView));
    if (v.pointLights.size() > most)
        v.pointLights.resize(most);
}

// Places `v` for the camera (target, viewport, matrices); false when it has no pixels to draw.
bool placeView(const Camera& camera, int screenWidth, int screenHeight, CameraView& v) {
    v.camera = &camera;
    v.target = camera.targetTexture.get();
    v.targetWidth = v.target ? v.target->width() : screenWidth;
    v.targetHeight = v.target ? v.target->height() : screenHeight;
    v.viewport = viewportPixels(camera.viewportRect, v.targetWidth, v.targetHeight);
    // Comes before the aspect's division by the height. The fields below then keep their old
    // contents, so a refused view must not be read.
    if (v.viewport.width <= 0 || v.viewport.height <= 0)
        return false;
    v.aspect = static_cast<float>(v.viewport.width) / static_cast<float>(v.viewport.height);
    v.farClip = std::min(camera.farClip, QualitySettings::current().drawDistance);
    v.view = camera.viewMatrix();
    v.projection = camera.projectionMatrix(v.aspect, v.farClip);
    // 0 is what tells apparentSize and viewItemFor that the view is perspective. The lower limit
    // matches the one in projectionMatrix.
    v.orthographicHeight = camera.orthographic ? 2 * std::max(1e-4f, camera.orthographicSize) : 0;
    v.heightAtOneMetre =
        2 * std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    v.viewProjection = v.projection * v.view;
    v.position = camera.transform().position();
    v.forward = camera.transform().forward();
    return true;
}

// Fills `v` for the camera; false when it has no pixels to draw.
bool fillView(const Camera& camera, int screenWidth, int screenHeight, const FramePlan& plan,
              CameraView& v) {
    if (!placeView(camera, screenWidth, screenHeight, v))
        return false;
    v.fog = true;
    const Frustum frustum = Frustum::fromMatrix(v.viewProjection);
    chooseLights(plan, frustum, v);
    // Has to follow chooseLights, whose directional lights go into the key, and come before the
    // loop below, which leaves static items out when there is a backdrop. If fitBackdrop finds
    // nothing static, the view is drawn in the plain way.
    v.backdrop = camera.drawStaticOnce && camera.orthographic && fitBackdrop(plan, v);
    v.opaque.clear();
    v.transparent.clear();
    for (std::uint32_t i = 0; i < plan.items.size(); ++i) {
        const DrawItem& item = plan.items[i];
        if ((v.backdrop && item.isStatic) || !layerDrawn(camera.cullingMask, item.layer) ||
            !frustum.intersectsSphere(item.center, item.radius))
            continue;
        addToLists(plan, viewItemFor(v, plan, i), v);
    }
    sortLists(plan, v);

    v.particleSystems.clear();
    for (std::uint32_t i = 0; i < plan.particleSystems.size(); ++i) {
        const ParticleSystem& system = *plan.particleSystems[i];
        const Sphere s = particleBounds(system);
        if (layerDrawn(camera.cullingMask, system.gameObject().layer) &&
            frustum.intersectsSphere(s.center, s.radius))
            v.particleSystems.push_back(i);
    }
    return true;
}

// Animators that wait for their pose take it before their bones are read, when a camera's view
// reaches them.
void poseSeenAnimators(Scene& scene, Scene& persistent, const std::vector<const Camera*>& cameras,
                       int screenWidth, int screenHeight) {
    std::vector<Frustum> views;
    CameraView placed;
    for (const Camera* camera : cameras)
        if (placeView(*camera, screenWidth, screenHeight, placed))
            views.push_back(Frustum::fromMatrix(placed.viewProjection));
    const auto seen = [&views](Vec3 center, float radius) {
        return std::any_of(views.begin(), views.end(), [&](const Frustum& view) {
            return view.intersectsSphere(center, radius);
        });
    };
    AnimationWorld* kept = persistent.findSystem<AnimationWorld>();
    AnimationWorld* current = scene.findSystem<AnimationWorld>();
    if (kept)
        kept->poseSeen(seen);
    // Where both scenes give the same system, it is posed once.
    if (current && current != kept)
        current->poseSeen(seen);
}

void addLights(const RenderWorld& world, FramePlan& plan) {
    for (const Light* light : world.lights()) {
        if (light->intensity <= 0)
            continue;
        LightInfo info;
        info.type = light->lightType;
        info.position = light->transform().position();
        info.direction = light->transform().forward();
        info.radiance = light->radiance();
        info.range = std::max(1e-3f, light->range);
        info.castsShadows = light->lightType == LightType::Directional && light->shadows;
        plan.lights.push_back(info);
    }
}

} // namespace

void planFrame(Scene& scene, Scene& persistent, int screenWidth, int screenHeight,
               FramePlan& plan) {
    RenderWorld& kept = persistent.system<RenderWorld>();
    RenderWorld& current = scene.system<RenderWorld>();
    kept.relocateMoved();
    current.relocateMoved();
    const RenderWorld* worlds[] = {&kept, &current};

    std::vector<const Camera*> cameras;
    for (const RenderWorld* world : worlds)
        cameras.insert(cameras.end(), world->cameras().begin(), world->cameras().end());
    // Stable, so among equal depths the persistent scene's cameras draw before the current
    // scene's.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    plan.screenWidth = screenWidth;
    plan.screenHeight = screenHeight;
    const float scale = std::clamp(QualitySettings::current().renderScale, 0.25f, 1.0f);
    // A size of 0 stays 0, so that placeView refuses the view, while a small screen keeps at least
    // one pixel. 1920 at a scale of 0.75 gives 1440.
    const auto scaled = [scale](int pixels) {
        return pixels <= 0
                   ? 0
                   : std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
    };
    plan.sceneWidth = scaled(screenWidth);
    plan.sceneHeight = scaled(screenHeight);
    // Goes before addItems, which reads the transforms that posing may move, and takes the same
    // size as fillView below so that both see the same views.
    poseSeenAnimators(scene, persistent, cameras, plan.sceneWidth, plan.sceneHeight);

    plan.items.clear();
    plan.particleSystems.clear();
    plan.lights.clear();
    plan.sunLight = -1;
    for (const RenderWorld* world : worlds) {
        for (const MeshRenderer* r : world->renderers())
            addItems(*r, plan.items);
        for (const ParticleSystem* system : world->particleSystems())
            if (!system->particles().empty())
                plan.particleSystems.push_back(system);
        addLights(*world, plan);
    }
    // Must be done before any index into the lights is stored: sunLight and the views' light lists
    // would point at other lights after a reorder.
    std::stable_partition(plan.lights.begin(), plan.lights.end(),
                          [](const LightInfo& l) { return l.type == LightType::Directional; });
    // The first light that casts shadows becomes the sun; addLights sets that flag for directional
    // lights alone.
    for (size_t i = 0; i < plan.lights.size() && plan.sunLight < 0; ++i)
        if (plan.lights[i].castsShadows)
            plan.sunLight = static_cast<int>(i);
    plan.shadows = plan.sunLight >= 0 && QualitySettings::shadowsEnabled() &&
                   QualitySettings::current().shadowDistance > 0;

    // Reset first, or a frame without settings in either scene would keep the last frame's
    // environment.
    plan.environment = Environment{};
    if (!current.settings().empty())
        plan.environment = current.settings().front()->environment();
    else if (!kept.settings().empty())
        plan.environment = kept.settings().front()->environment();

    // Views are reused in place, so their index lists keep their storage from frame to frame.
    size_t used = 0;
    for (const Camera* camera : cameras) {
        if (used == plan.views.size())
            plan.views.emplace_back();
        // `used` moves on only when the view was filled, so the next camera takes over a refused
        // slot. The view lies inside the plan that is passed along with it, which works because
        // fillView reads the plan's other lists and not its views.
        if (fillView(*camera, plan.sceneWidth, plan.sceneHeight, plan, plan.views[used]))
            ++used;
    }
    // Drops a refused last slot and views left from a frame with more cameras.
    plan.views.resize(used);
}

bool layerDrawn(int mask, int layer) {
    // The range check comes before the shift, which is undefined from 32 up or below 0. Mask 5
    // (binary 101) draws layers 0 and 2.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

void addToLists(const FramePlan& plan, const ViewItem& drawn, CameraView& view) {
    if (drawn.mesh)
        (plan.items[drawn.item].material->transparent() ? view.transparent : view.opaque)
            .push_back(drawn);
}

void sortLists(const FramePlan& plan, CameraView& v) {
    // Solids: runs of one mesh and material (one instanced draw each), nearest run first and
    // near to far within a run, so that what is hidden fails the depth test before it is shaded.
    const auto sameRun = [](const ViewItem& a, const ViewItem& b) {
        // Must compare the same fields as the sort below, leaving out nearSide, or equal items
        // would not lie side by side and runs would break up.
        return a.mesh == b.mesh && a.material == b.material && a.lamps == b.lamps;
    };
    std::sort(v.opaque.begin(), v.opaque.end(), [](const ViewItem& a, const ViewItem& b) {
        return std::tie(a.mesh, a.material, a.lamps, a.nearSide) <
               std::tie(b.mesh, b.material, b.lamps, b.nearSide);
    });
    struct Run {
        size_t start, end;
        float nearest;
    };
    std::vector<Run> runs;
    for (size_t start = 0; start < v.opaque.size();) {
        size_t end = start + 1;
        while (end < v.opaque.size() && sameRun(v.opaque[start], v.opaque[end]))
            ++end;
        // The sort put the lowest nearSide first within the run, so its first item gives the run's
        // distance.
        runs.push_back({start, end, v.opaque[start].nearSide});
        start = end;
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
    std::vector<ViewItem> ordered;
    ordered.reserve(v.opaque.size());
    for (const Run& run : runs)
        ordered.insert(ordered.end(), v.opaque.begin() + static_cast<long>(run.start),
                       v.opaque.begin() + static_cast<long>(run.end));
    v.opaque.swap(ordered);

    // Squared distance gives the same order without a square root.
    const auto distance = [&](const ViewItem& i) {
        const Vec3 d = plan.items[i.item].center - v.position;
        return glm::dot(d, d);
    };
    std::sort(v.transparent.begin(), v.transparent.end(),
              [&](const ViewItem& a, const ViewItem& b) { return distance(a) > distance(b); });
}

float apparentSize(const CameraView& view, float distance, float metres) {
    // An orthographic view shows the same height at any distance: 2 m in a 50 m view is 0.04. In
    // perspective, with 1.2 m shown at 1 m, 2 m seen 10 m ahead is 2 / 12, about 0.17.
    if (view.orthographicHeight > 0)
        return metres / view.orthographicHeight;
    return metres / (std::max(distance, 1e-3f) * view.heightAtOneMetre);
}

ViewItem viewItemFor(const CameraView& view, const FramePlan& plan, std::uint32_t index) {
    const DrawItem& item = plan.items[index];
    const QualityLevel& quality = QualitySettings::current();
    // Measured at its nearest: a big section (a terrain's) is judged by its near edge.
    const float distance = glm::length(item.center - view.position) - item.radius;
    // Seen from inside its bounds it fills the view, however small it is.
    const bool inside = view.orthographicHeight <= 0 && distance <= 0;
    // Judged by the sphere's diameter. The null mesh makes addToLists pass over the item.
    if (!inside && apparentSize(view, distance, 2 * item.radius) < quality.smallestSize)
        return ViewItem{index, nullptr, item.material};
    const Mesh* drawn = item.mesh;
    // Stops at the first form whose error would show, so the forms must run from fine to coarse.
    // In a 100 m orthographic view with a detailError of 0.001, errors of 0.01, 0.05 and 0.2 m
    // look like 0.0001, 0.0005 and 0.002: the second form is drawn.
    for (const auto& form : item.mesh->simplerForms()) {
        if (inside ||
            apparentSize(view, distance, form->formError() * item.scale) > quality.detailError)
            break;
        drawn = form.get();
    }
    bool lamps = false;
    for (std::uint32_t l : view.pointLights) {
        const LightInfo& lamp = plan.lights[l];
        // Two spheres, the lamp's reach and the item's bounds, overlap when their centres are
        // closer than the sum of their radii. The view's pointLights must be chosen by now.
        lamps |= glm::length(lamp.position - item.center) < lamp.range + item.radius;
    }
    return ViewItem{index, drawn, item.material, lamps, std::max(0.0f, distance)};
}

} // namespace nf
