// The OpenGL renderer: draws a FramePlan with one lit program for every mesh, instanced per
// mesh and material, after the sun's shadow map; then the sky and the particles.
// Uses only what OpenGL ES 3.0 also has.
#include "platform/core/log.h"
#include "platform/render/backdrop_plan.h"
#include "platform/render/gl/gl_backdrops.h"
#include "platform/render/gl/gl_context_loss.h"
#include "platform/render/gl/gl_lit_programs.h"
#include "platform/render/gl/gl_mesh_cache.h"
#include "platform/render/gl/gl_pass_timer.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_scene_target.h"
#include "platform/render/gl/gl_shaders.h"
#include "platform/render/gl/gl_shadow_map.h"
#include "platform/render/gl/gl_textures.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_frame.h"

#include <algorithm>
#include <cstring>
#include <epoxy/gl.h>
#include <glm/ext/matrix_transform.hpp>

namespace nf {
namespace {

// The lit programs are built with these unit numbers, so they hold for the whole renderer. The
// albedo unit is also the one left active between calls, as the texture binds in setMaterial() and
// backdropOf() name no unit themselves.
constexpr GLint kAlbedoUnit = 0;
constexpr GLint kShadowUnit = 1;
constexpr float kShadowDepthBias = 0.0015f; // in shadow-map depth units (0 to 1)
// A minimap's still picture is drawn in this many bands, so that the GL holds a quarter of its
// work (and of its depth buffer) at a time.
constexpr int kBackdropBands = 4;

// Uniform locations of the sky program, found once by init(). They belong to the linked program,
// so this can only be made after skyProgram_ has been built.
struct SkyUniforms {
    GLint inverseViewProjection, top, horizon, ground, toSun, sunColor;

    explicit SkyUniforms(GlProgram& p)
        : inverseViewProjection(p.uniform("u_inverseViewProjection")), top(p.uniform("u_top")),
          horizon(p.uniform("u_horizon")), ground(p.uniform("u_ground")),
          toSun(p.uniform("u_toSun")), sunColor(p.uniform("u_sunColor")) {}
};

// One particle as the particle program reads it: position and size, then colour.
struct ParticleInstance {
    // Eight packed floats, 32 bytes in all. init() and drawParticles() write the offsets 0 and 16
    // by hand, so a change of order or size here has to be made there too.
    float positionSize[4];
    float color[4];
};

// Copies as many bytes as the arrays of InstanceData hold, so these must not be larger than the
// matrices they are filled from.
InstanceData instanceOf(const DrawItem& item) {
    InstanceData data;
    std::memcpy(data.model, &item.model[0][0], sizeof(data.model));
    std::memcpy(data.normalMatrix, &item.normalMatrix[0][0], sizeof(data.normalMatrix));
    return data;
}

// Draws one FramePlan at a time in the current GL context; init() must have succeeded first.
// drawView() sets the fields about the view being drawn, and useLit(), setViewUniforms() and
// setMaterial() read them, so those three only make sense while a view is being drawn.
class GlRenderer final : public Renderer {
public:
    ~GlRenderer() override;
    bool init(std::string& error);
    bool headless() const override { return false; }
    // Only a recorded frame is timed. endPass() makes no such test, so the timer's end() is also
    // called when nothing was begun.
    void beginPass(RenderPass pass) override {
        if (record())
            timer_.begin(pass);
    }
    void endPass() override { timer_.end(); }

protected:
    void draw(const FramePlan& plan, RenderStats& stats) override;

private:
    const CameraView* shadowView(const FramePlan& plan) const;
    // Casters take the form and the size cut of the view the map is fitted to.
    void drawShadowMap(const FramePlan& plan, const CameraView& fitted, const ShadowFrame& frame,
                       RenderStats& stats);
    // Into `framebuffer`, which the view's viewport lies in.
    void drawView(const FramePlan& plan, const CameraView& view, GLuint framebuffer,
                  const ShadowFrame* shadow, RenderStats& stats);
    // The view's still picture of the static scenery, drawn now if it is missing or stale.
    GLuint backdropOf(const FramePlan& plan, const CameraView& view, RenderStats& stats);
    void drawBackdrop(const CameraView& view, GLuint picture, RenderStats& stats);
    // Makes the lit program for the material in the current view current (with the view's
    // lamps, or not), with the view's and the material's uniforms set; false when that program
    // does not build on this GL (nothing is drawn with it).
    bool useLit(const Material& material, bool lamps);
    void setViewUniforms(const LitUniforms& u);
    void setMaterial(const LitUniforms& u, const Material& material);
    void uploadInstances(const FramePlan& plan, const std::vector<ViewItem>& items);
    // Draws the items (already uploaded) in runs of the same mesh (and material, when lit).
    void drawRuns(const std::vector<ViewItem>& items, bool lit, RenderStats& stats);
    void drawSky(const FramePlan& plan, const CameraView& view);
    void drawParticles(const FramePlan& plan, const CameraView& view, RenderStats& stats);

    GlLitPrograms lit_;
    GlProgram skyProgram_;
    GlOnDemandProgram depthProgram_{"depth", shaders::kDepthVertex, shaders::kDepthFragment};
    GlOnDemandProgram backdropProgram_{"backdrop", shaders::kSkyVertex, shaders::kBackdropFragment};
    GlOnDemandProgram particleProgram_{"particle", shaders::kParticleVertex,
                                       shaders::kParticleFragment};
    std::unique_ptr<SkyUniforms> sky_;

    // Shared by all meshes and filled afresh by each uploadInstances(), so one list has to be
    // drawn before the next is uploaded.
    GLuint instanceBuffer_ = 0;
    // Has no attributes. A core profile draws nothing without a vertex array bound, even for the
    // sky and backdrop triangles, which are drawn from no buffer.
    GLuint emptyVertexArray_ = 0;
    GLuint particleVertexArray_ = 0, particleCorners_ = 0, particleBuffer_ = 0;
    std::unique_ptr<GlMeshCache> meshes_;
    GlPatternTextures patterns_;
    GlRenderTargets targets_;
    GlShadowMap shadowMap_;
    GlPassTimer timer_;
    GlBackdrops backdrops_;
    CameraView pictureView_; // the view that draws a backdrop, kept for its lists' storage
    GlSceneTarget scene_;
    GLuint screenFramebuffer_ = 0; // where this frame's screen cameras draw

    // Working lists, cleared and refilled at each use; as members they keep their storage from
    // frame to frame.
    std::vector<InstanceData> instances_;
    std::vector<ParticleInstance> particles_;
    std::vector<ViewItem> casters_;
    std::vector<std::uint32_t> systemOrder_;
    // What the view being drawn draws with.
    const FramePlan* plan_ = nullptr;
    const CameraView* view_ = nullptr;
    const ShadowFrame* shadow_ = nullptr;
    shaders::LitFeatures viewFeatures_;
    std::uint64_t viewSerial_ = 0;
    // The lit program known to be in use; null when some other program may have been bound since.
    LitProgram* program_ = nullptr;
    // Compared by address only. drawView() clears program_, which makes the next successful
    // useLit() clear this as well, so an address left from an earlier view cannot match by chance.
    const Material* boundMaterial_ = nullptr;
};

GlRenderer::~GlRenderer() {
    // Reset by hand so that the meshes go before the instance buffer the cache was given.
    meshes_.reset();
    if (glObjectsLost())
        return;
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &particleCorners_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &particleVertexArray_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

bool GlRenderer::init(std::string& error) {
    const int version = epoxy_gl_version();
    // epoxy_gl_version() gives ten times the major version plus the minor one: a desktop 3.2
    // context reads 32, is below 33 and is refused, while ES 3.0 reads 30 and passes.
    if (version < (epoxy_is_desktop_gl() ? 33 : 30)) {
        error = "the GL context is version " + std::to_string(version / 10) + "." +
                std::to_string(version % 10) + "; OpenGL 3.3 or OpenGL ES 3.0 is needed";
        return false;
    }
    // The renderer cannot start without these two. The depth, backdrop and particle programs wait
    // for their first use, and a failure there costs only their own drawing.
    if (!lit_.build(kAlbedoUnit, kShadowUnit, error) ||
        !skyProgram_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error))
        return false;
    sky_ = std::make_unique<SkyUniforms>(skyProgram_);

    // Generated before the cache, which is handed the buffer's name.
    glGenBuffers(1, &instanceBuffer_);
    meshes_ = std::make_unique<GlMeshCache>(instanceBuffer_);
    glGenVertexArrays(1, &emptyVertexArray_);

    // A square of side 1 about the origin, in triangle strip order: lower left, lower right, upper
    // left, upper right.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &particleVertexArray_);
    glBindVertexArray(particleVertexArray_);
    glGenBuffers(1, &particleCorners_);
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &particleBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Attributes 1 and 2 are the two halves of a ParticleInstance, at bytes 0 and 16. A divisor of
    // 1 moves them on once per particle, while the corner in attribute 0 moves on with each
    // vertex.
    for (GLuint i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(i * 16)));
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
    return true;
}

// The camera the shadow map is fitted to: the last one drawn to the screen that draws the
// world itself (not an overlay), or failing that the last one.
const CameraView* GlRenderer::shadowView(const FramePlan& plan) const {
    for (auto it = plan.views.rbegin(); it != plan.views.rend(); ++it)
        if (!it->target && it->camera->clearFlags != CameraClearFlags::DepthOnly)
            return &*it;
    return plan.views.empty() ? nullptr : &plan.views.back();
}

// The shadow map comes first because the views sample it, and the views follow in the plan's
// order, since a camera that clears only depth draws over what the earlier ones left. Scaling up
// needs the finished scene, so it comes last.
void GlRenderer::draw(const FramePlan& plan, RenderStats& stats) {
    if (RenderRecord* record = this->record()) {
        record->gpuTimed = timer_.supported();
        timer_.beginFrame(record->gpuMs);
    }
    meshes_->dropUnused();
    targets_.dropUnused();
    backdrops_.dropUnshown();
    glEnable(GL_DEPTH_TEST);
    // With LEQUAL a fragment at the far depth of 1 still passes against a cleared buffer; LESS
    // would refuse it.
    glDepthFunc(GL_LEQUAL);
    // GL takes counter-clockwise triangles as front faces by default; here the clockwise ones are,
    // so back-face culling depends on this line.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    ShadowFrame shadow;
    // A plan with shadows on must also name its sun: sunLight is used as an index just below.
    const CameraView* fitted = plan.shadows ? shadowView(plan) : nullptr;
    if (fitted) {
        const QualityLevel& q = QualitySettings::current();
        shadow = makeShadowFrame(*fitted, plan.lights[static_cast<size_t>(plan.sunLight)].direction,
                                 q.shadowDistance, q.shadowResolution);
        beginPass(RenderPass::Shadow);
        drawShadowMap(plan, *fitted, shadow, stats);
        endPass();
    }
    // A scene of 960 by 540 on a screen of 1920 by 1080, for example, is drawn into a target of
    // its own size and stretched afterwards. At equal sizes the views draw straight into
    // framebuffer 0 and that target is given back.
    const bool scaled =
        plan.sceneWidth != plan.screenWidth || plan.sceneHeight != plan.screenHeight;
    screenFramebuffer_ = scaled ? scene_.framebuffer(plan.sceneWidth, plan.sceneHeight) : 0;
    if (!scaled)
        scene_.release();
    bool drewScene = false;
    for (const CameraView& view : plan.views) {
        // A backdrop drawn on the way is timed as part of its view's pass. backdropOf() must not
        // begin a pass of its own, as queries do not nest.
        beginPass(view.target ? RenderPass::Textures : RenderPass::Scene);
        const GLuint framebuffer =
            view.target ? targets_.framebuffer(*view.target, view.camera->targetTexture)
                        : screenFramebuffer_;
        drawView(plan, view, framebuffer, fitted ? &shadow : nullptr, stats);
        endPass();
        drewScene |= !view.target;
    }
    // A frame with only texture views has put nothing in the scene target, so there is nothing to
    // scale up.
    if (scaled && drewScene) {
        beginPass(RenderPass::ScaleUp);
        scene_.scaleUp(plan.screenWidth, plan.screenHeight);
        endPass();
    }

    // Leave the state plain for whatever draws next (the UI).
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, plan.screenWidth, plan.screenHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

void GlRenderer::drawShadowMap(const FramePlan& plan, const CameraView& fitted,
                               const ShadowFrame& frame, RenderStats& stats) {
    casters_.clear();
    // Goes through all items of the plan, not the view's own lists: something outside the camera's
    // sight can still throw its shadow into it. What counts is whether its sphere meets the volume
    // the map covers.
    for (std::uint32_t i = 0; i < plan.items.size(); ++i) {
        const DrawItem& item = plan.items[i];
        if (!item.castShadows || !frame.volume.intersectsSphere(item.center, item.radius))
            continue;
        if (const ViewItem caster = viewItemFor(fitted, plan, i); caster.mesh)
            casters_.push_back(caster);
    }
    // The order matters only in bringing equal meshes side by side, as drawRuns() joins neighbours
    // alone: A B A takes three draws, A A B two. Depth drawing ignores materials, so they are not
    // compared.
    std::sort(casters_.begin(), casters_.end(),
              [](const ViewItem& a, const ViewItem& b) { return a.mesh < b.mesh; });
    shadowMap_.beginDrawing(QualitySettings::current().shadowResolution,
                            QualitySettings::softShadows());
    // glClear obeys both the scissor box and the depth mask; a small box or a closed mask left
    // from earlier drawing would keep old depths in the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces, pushed back a little: thin and open shapes (planes, leaves) cast too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes a face back by 1.5 times its depth slope plus 2 of the smallest depth steps, so faces
    // steep to the light, whose depth changes most within a texel, move furthest.
    glPolygonOffset(1.5f, 2.0f);
    GlProgram* depth = depthProgram_.use();
    if (!depth)
        return;
    glUniformMatrix4fv(depth->uniform("u_lightViewProjection"), 1, GL_FALSE,
                       &frame.worldToClip[0][0]);
    uploadInstances(plan, casters_);
    // Unlit runs choose no program and set no material, so the depth program stays in use and
    // culling stays off.
    drawRuns(casters_, false, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::drawView(const FramePlan& plan, const CameraView& view, GLuint framebuffer,
                          const ShadowFrame* shadow, RenderStats& stats) {
    const Camera& camera = *view.camera;
    // Must come before this view binds or sets anything: backdropOf() may call drawView() for its
    // bands, which changes the framebuffer, viewport, scissor box and the fields about the current
    // view.
    const GLuint picture = view.backdrop ? backdropOf(plan, view, stats) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const PixelRect& p = view.viewport;
    glViewport(p.x, p.y, p.width, p.height);
    // The viewport does not limit glClear but the scissor box does, so a small view clears only
    // its own rectangle and not the picture around it.
    glScissor(p.x, p.y, p.width, p.height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const Color clearColor = camera.clearFlags == CameraClearFlags::SolidColor
                                 ? camera.backgroundColor
                                 : plan.environment.skyHorizonColor;
    glClearColor(clearColor.x, clearColor.y, clearColor.z, 1);
    glClear(camera.clearFlags == CameraClearFlags::DepthOnly
                ? GL_DEPTH_BUFFER_BIT
                : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (picture)
        drawBackdrop(view, picture, stats);

    const QualityLevel& quality = QualitySettings::current();
    const bool shadowed = shadow && plan.sunLight >= 0;
    plan_ = &plan;
    view_ = &view;
    shadow_ = shadowed ? shadow : nullptr;
    // The view's share in choosing a lit program. useLit() adds the material's unlit flag and can
    // take the lamps away for a single run.
    viewFeatures_ = shaders::LitFeatures{
        .shadowTaps = shadowed ? (QualitySettings::softShadows() ? quality.softShadowTaps : 1) : 0,
        .pointLights = !view.pointLights.empty(),
        .lampHighlights = quality.lampHighlights,
        .perVertex = !quality.perPixelLighting};
    // A new number makes the uniforms of all lit programs stale at once, without visiting them; a
    // program gets this view's values when it is first used in it.
    ++viewSerial_;
    program_ = nullptr;
    glEnable(GL_CULL_FACE);
    uploadInstances(plan, view.opaque);
    drawRuns(view.opaque, true, stats);

    // Comes before the transparent items because they write no depth: a sky drawn after them would
    // paint over them wherever nothing opaque stands behind.
    if (camera.clearFlags == CameraClearFlags::Sky) {
        drawSky(plan, view);
        ++stats.drawCalls;
        ++stats.triangles;
    }

    if (!view.transparent.empty()) {
        program_ = nullptr; // the sky's program came between
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent faces are tested against the opaque depths but leave none, so one does not
        // cut away another drawn after it. drawRuns() joins only neighbours, which keeps the order
        // of the list.
        glDepthMask(GL_FALSE);
        uploadInstances(plan, view.transparent);
        drawRuns(view.transparent, true, stats);
    }
    drawParticles(plan, view, stats);
}

// Redoes only what is stale: the program, then the view's uniforms in it, then the material's. GL
// keeps uniforms per program, so going back to one already used in this view sets the material
// again but not the view.
bool GlRenderer::useLit(const Material& material, bool lamps) {
    shaders::LitFeatures features = viewFeatures_;
    features.unlit = material.unlit;
    // `lamps` can only take lamps away: in a view without point lights the feature stays off
    // whatever the run asks.
    features.pointLights &= lamps;
    LitProgram* program = lit_.get(features);
    if (!program)
        return false;
    if (program != program_) {
        program_ = program;
        program->gl.use();
        boundMaterial_ = nullptr;
    }
    // Has to follow gl.use(), since glUniform calls write to the program in use.
    if (program->view != viewSerial_) {
        program->view = viewSerial_;
        setViewUniforms(*program->uniforms);
    }
    setMaterial(*program->uniforms, material);
    return true;
}

void GlRenderer::setViewUniforms(const LitUniforms& u) {
    const FramePlan& plan = *plan_;
    const CameraView& view = *view_;
    const ShadowFrame* shadow = shadow_;
    const Environment& env = plan.environment;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(u.cameraPosition, 1, &view.position[0]);
    glUniform3fv(u.ambient, 1, &env.ambientColor[0]);

    Vec3 directions[kMaxDirectionalLightsPerView], radiance[kMaxPointLightsPerView];
    const int directionalCount = static_cast<int>(view.directionalLights.size());
    for (int i = 0; i < directionalCount; ++i) {
        const LightInfo& l = plan.lights[view.directionalLights[static_cast<size_t>(i)]];
        directions[i] = glm::normalize(l.direction);
        radiance[i] = l.radiance;
    }
    // Array slots past the count keep what an earlier view put there, so the count has to be sent
    // along with them.
    glUniform1i(u.directionalCount, directionalCount);
    glUniform3fv(u.directionalDirection, directionalCount, &directions[0][0]);
    glUniform3fv(u.directionalRadiance, directionalCount, &radiance[0][0]);
    Vec4 positionRange[kMaxPointLightsPerView];
    const int pointCount = static_cast<int>(view.pointLights.size());
    // `radiance` can be filled again because glUniform3fv has already copied the directional
    // values.
    for (int i = 0; i < pointCount; ++i) {
        const LightInfo& l = plan.lights[view.pointLights[static_cast<size_t>(i)]];
        positionRange[i] = Vec4(l.position, l.range);
        radiance[i] = l.radiance;
    }
    glUniform1i(u.pointCount, pointCount);
    glUniform4fv(u.pointPositionRange, pointCount, &positionRange[0][0]);
    glUniform3fv(u.pointRadiance, pointCount, &radiance[0][0]);

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadow ? shadowMap_.texture() : 0);
    // Makes the albedo unit active again, or setMaterial() would bind its texture over the shadow
    // map.
    glActiveTexture(GL_TEXTURE0 + kAlbedoUnit);
    if (shadow) {
        // Clip space runs from -1 to 1, texture coordinates and stored depth from 0 to 1. Scaling
        // is applied first, then the shift: -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
        const Mat4 toTexture =
            glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
        const Mat4 shadowMatrix = toTexture * shadow->worldToClip;
        glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, &shadowMatrix[0][0]);
        // Grows with the size of a texel, so a coarser map gets a larger offset.
        glUniform1f(u.shadowNormalOffset, shadow->texelSize * 1.5f);
        // The width of one texel in texture coordinates, 1/2048 for a map of 2048.
        glUniform1f(u.shadowTexel, 1.0f / static_cast<float>(shadowMap_.resolution()));
        glUniform1f(u.shadowBias, kShadowDepthBias);
    }

    // The same choice as the clear colour in drawView(), so that distant things fade into what was
    // cleared behind them; change the two together.
    const Color fogColor = view.camera->clearFlags == CameraClearFlags::SolidColor
                               ? view.camera->backgroundColor
                               : env.skyHorizonColor;
    // Fog ends by the far plane at the latest, so the edge of the drawn world is never seen.
    const float fogEnd = std::min(env.fogEnd, view.farClip);
    // Keeps the start below the end once the far plane has cut it: with fog from 300 to 500 and a
    // far plane at 200, the end becomes 200 and the start 160.
    const float fogStart = std::min(env.fogStart, fogEnd * 0.8f);
    glUniform3fv(u.fogColor, 1, &fogColor[0]);
    const bool fog = env.fog && view.fog;
    // A range of 0 to 0 is sent when either the environment or the view has fog off.
    glUniform2f(u.fogRange, fog ? fogStart : 0.0f, fog ? fogEnd : 0.0f);
}

GLuint GlRenderer::backdropOf(const FramePlan& plan, const CameraView& view, RenderStats& stats) {
    GlBackdrops::Picture& picture = backdrops_.of(*view.camera);
    // The key is the whole test for a stale picture, so whatever the picture depends on has to
    // change it.
    if (picture.texture && picture.key == view.backdropKey)
        return picture.texture;
    const int size = view.backdropSize;
    const GLuint texture = makeClampedTexture(size, size);
    // Band by band through a target one band high, copied into the picture as each is done.
    GlColorTarget band;
    // Made to the height of band 0 and used for all of them, so no later band may be taller.
    band.make(size, backdropBandHeight(view, 0, kBackdropBands));
    for (int b = 0; b < kBackdropBands; ++b) {
        planBackdropView(plan, view, b, kBackdropBands, pictureView_);
        glBindFramebuffer(GL_FRAMEBUFFER, band.framebuffer);
        // Empty where nothing static stands, so that the view's own clear shows there.
        glDisable(GL_SCISSOR_TEST);
        // Survives only if the band's camera has the DepthOnly flag: a colour clear in drawView()
        // would replace it with an alpha of 1.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // Uses the same path as a live view, but with no shadow map. pictureView_ must not have a
        // backdrop of its own, or this would call itself again.
        drawView(plan, pictureView_, band.framebuffer, nullptr, stats);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, band.framebuffer);
        // Bound anew for each band, because setMaterial() puts pattern textures on this same unit
        // while the band is drawn.
        glBindTexture(GL_TEXTURE_2D, texture);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, backdropBandStart(view, b, kBackdropBands), 0, 0,
                            size, backdropBandHeight(view, b, kBackdropBands));
    }
    band.release();
    GlBackdrops::replace(picture, texture, view.backdropKey);
    return picture.texture;
}

void GlRenderer::drawBackdrop(const CameraView& view, GLuint picture, RenderStats& stats) {
    GlProgram* program = backdropProgram_.use();
    if (!program)
        return;
    glUniform1i(program->uniform("u_picture"), kAlbedoUnit);
    const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    // Read from right to left: from the screen back to the world, from there into the clip space
    // the picture was drawn in, then from -1..1 to 0..1. Were both view matrices equal, only the
    // last step would remain, and the screen's centre (0, 0) would fall on (0.5, 0.5).
    const Mat4 ndcToPicture =
        toTexture * view.backdropViewProjection * glm::inverse(view.viewProjection);
    glUniformMatrix4fv(program->uniform("u_ndcToPicture"), 1, GL_FALSE, &ndcToPicture[0][0]);
    glActiveTexture(GL_TEXTURE0 + kAlbedoUnit);
    glBindTexture(GL_TEXTURE_2D, picture);
    // The picture lies under all that follows: with no depth written, the items drawn live are not
    // hidden by it. Depth testing and writing come back on below for those items.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    ++stats.drawCalls;
    ++stats.triangles;
}

void GlRenderer::setMaterial(const LitUniforms& u, const Material& m) {
    // The address stands for the contents, so a material must not be altered while a view is being
    // drawn.
    if (boundMaterial_ == &m)
        return;
    boundMaterial_ = &m;
    glUniform4fv(u.color, 1, &m.color[0]);
    glUniform3fv(u.emission, 1, &m.emission[0]);
    glUniform2fv(u.tiling, 1, &m.textureScale[0]);
    glUniform1f(u.specular, m.specular);
    glUniform1f(u.shininess, std::max(1.0f, m.shininess));
    glBindTexture(GL_TEXTURE_2D, patterns_.get(m.texture));
    // Set both ways, because the choice of the material before would otherwise stay in force.
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

// Item n of the list lands at byte n * sizeof(InstanceData). drawRuns() counts on this, so it must
// be given the same list, with no other upload in between.
void GlRenderer::uploadInstances(const FramePlan& plan, const std::vector<ViewItem>& items) {
    instances_.clear();
    for (const ViewItem& i : items)
        instances_.push_back(instanceOf(plan.items[i.item]));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Asking for new storage each time lets the GL keep the old contents for draws still under way
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(InstanceData)),
                 instances_.data(), GL_STREAM_DRAW);
}

void GlRenderer::drawRuns(const std::vector<ViewItem>& items, bool lit, RenderStats& stats) {
    size_t start = 0;
    while (start < items.size()) {
        const ViewItem& first = items[start];
        const Material* material = first.material;
        // Meshes A A A B B with one material make two draws, of 3 and 2 instances. If the third A
        // has another material, a lit pass makes three draws, while the depth pass still makes
        // two.
        size_t end = start + 1;
        while (end < items.size() && items[end].mesh == first.mesh &&
               (!lit || (items[end].material == material && items[end].lamps == first.lamps)))
            ++end;
        const GlMesh& mesh = meshes_->get(*first.mesh);
        // ES 3.0 has no draw call that takes a first instance, so the run's start goes in as a
        // byte offset of the instance attributes: a run from item 3 begins at 3 *
        // sizeof(InstanceData).
        meshes_->bindInstances(mesh, start * sizeof(InstanceData));
        // A run whose program does not build is left out, and uncounted; the runs after it may use
        // another program and are still drawn.
        if (lit && !useLit(*material, first.lamps)) {
            start = end;
            continue;
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - start));
        ++stats.drawCalls;
        // A mesh of 36 indices drawn 10 times counts as 12 * 10 = 120 triangles.
        stats.triangles += mesh.indexCount / 3 * static_cast<int>(end - start);
        start = end;
    }
}

void GlRenderer::drawSky(const FramePlan& plan, const CameraView& view) {
    const Environment& env = plan.environment;
    skyProgram_.use();
    // The 3 by 3 part of the view matrix keeps the camera's turn and drops its position, so the
    // sky does not shift as the camera moves.
    const Mat4 turnOnly = view.projection * Mat4(glm::mat3(view.view));
    const Mat4 inverse = glm::inverse(turnOnly);
    glUniformMatrix4fv(sky_->inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(sky_->top, 1, &env.skyTopColor[0]);
    glUniform3fv(sky_->horizon, 1, &env.skyHorizonColor[0]);
    glUniform3fv(sky_->ground, 1, &env.skyGroundColor[0]);
    // The first directional light in the plan gives the sky its sun; its direction is that of the
    // light's travel, hence the minus sign. With no such light the sun stands straight up and is
    // black.
    Vec3 toSun(0, 1, 0), sunColor(0);
    for (const LightInfo& l : plan.lights)
        if (l.type == LightType::Directional) {
            toSun = -glm::normalize(l.direction);
            sunColor = l.radiance;
            break;
        }
    glUniform3fv(sky_->toSun, 1, &toSun[0]);
    glUniform3fv(sky_->sunColor, 1, &sunColor[0]);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void GlRenderer::drawParticles(const FramePlan& plan, const CameraView& view, RenderStats& stats) {
    if (view.particleSystems.empty())
        return;
    // See-through effects far to near, then the glowing ones (whose order does not matter).
    systemOrder_ = view.particleSystems;
    // Pairs compare their first part first, and false sorts before true, so blended systems
    // precede additive ones. The distance is negated to put the far ones first: 10 and 4 away give
    // -10 and -4. It is measured to the system's position, so particles within a system keep their
    // own order.
    const auto key = [&](std::uint32_t i) {
        const ParticleSystem& s = *plan.particleSystems[i];
        return std::make_pair(s.additive, -glm::length(s.transform().position() - view.position));
    };
    std::sort(systemOrder_.begin(), systemOrder_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });

    particles_.clear();
    // One budget for all systems in drawing order: with 1000 allowed and systems of 800 and 500,
    // the second gets 200 and any after it none. A negative setting counts as 0.
    size_t budget = static_cast<size_t>(std::max(0, QualitySettings::current().particleBudget));
    size_t blendedCount = 0;
    for (std::uint32_t i : systemOrder_) {
        const ParticleSystem& s = *plan.particleSystems[i];
        for (const Particle& p : s.particles()) {
            if (particles_.size() == budget)
                break;
            const Color c = s.colorOf(p);
            particles_.push_back(
                {{p.position.x, p.position.y, p.position.z, s.sizeOf(p)}, {c.x, c.y, c.z, c.w}});
        }
        // Blended systems come first, so this ends up as the border between the kinds: 300 blended
        // and 200 additive particles give the ranges 0 to 300 and 300 to 500.
        if (!s.additive)
            blendedCount = particles_.size();
    }
    if (particles_.empty())
        return;
    GlProgram* program = particleProgram_.use();
    if (!program)
        return;
    glUniformMatrix4fv(program->uniform("u_viewProjection"), 1, GL_FALSE,
                       &view.viewProjection[0][0]);
    // GLM indexes the column first, so these are the first two rows of the view matrix: the
    // camera's right and up axes in world space, as long as the view holds no scaling.
    const Vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    const Vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    glUniform3fv(program->uniform("u_cameraRight"), 1, &right[0]);
    glUniform3fv(program->uniform("u_cameraUp"), 1, &up[0]);
    glBindVertexArray(particleVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(particles_.size() * sizeof(ParticleInstance)),
                 particles_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Draws one range with its own blending by moving both instance attributes to its start: from
    // = 300 gives the bytes 9600 and 9616. glVertexAttribPointer takes the buffer bound to
    // GL_ARRAY_BUFFER, so particleBuffer_ must still be bound there.
    const auto drawRange = [&](size_t from, size_t to, GLenum destination) {
        if (to <= from)
            return;
        glBlendFunc(GL_SRC_ALPHA, destination);
        for (GLuint a = 1; a <= 2; ++a)
            glVertexAttribPointer(
                a, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                reinterpret_cast<const void*>(from * sizeof(ParticleInstance) + (a - 1) * 16));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(to - from));
        ++stats.drawCalls;
        stats.triangles += 2 * static_cast<int>(to - from);
    };
    drawRange(0, blendedCount, GL_ONE_MINUS_SRC_ALPHA);
    drawRange(blendedCount, particles_.size(), GL_ONE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace

// Needs a current GL context. The result is null, with the reason logged, when the renderer cannot
// start, so the caller has to test it.
std::unique_ptr<Renderer> makeGlRenderer() {
    auto renderer = std::make_unique<GlRenderer>();
    std::string error;
    if (!renderer->init(error)) {
        logError("The GL renderer cannot start: " + error);
        return nullptr;
    }
    return renderer;
}

} // namespace nf
