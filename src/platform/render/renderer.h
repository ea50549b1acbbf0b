#pragma once
// Draws the scenes through their cameras. Two forms: the GL renderer, made once a GL context is
// current, and the headless one that works out the same frame and draws nothing (tests; a
// headless run shows nothing, so it plans no frames at all). Nothing needs a GL context unless
// a GL renderer is made.
//
// Per frame:   renderer->renderScene(engine.scene(), engine.persistentScene(), width, height);
//              renderer->beginPass(RenderPass::Ui); ...the UI's draw list...; renderer->endPass();
//              (then a screenshot if wanted, and the buffer swap)
// The GL renderer owns GPU objects: destroy it while its context is still current, or, once that
// context is gone, inside a GlContextLost (gl/gl_context_loss.h); a new one made on the next
// context makes them all again from what they were made from (meshes, texture patterns, the
// UI's pictures, render targets at their sizes) as it draws.
#include "platform/render/frame_plan.h"
#include "platform/render/render_record.h"

#include <memory>

namespace nf {

class Scene;

struct RenderStats {
    int views = 0;     // cameras drawn
    int items = 0;     // mesh renderers drawn, summed over the cameras, after culling
    int particles = 0; // particles drawn, summed over the cameras
    int drawCalls = 0; // GL draw calls (0 headless)
    int triangles = 0; // drawn by those calls, instances counted
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws every enabled camera of both scenes, lowest depth first, onto a screen of that size
    // in pixels (GL: the default framebuffer) or into their RenderTextures.
    void renderScene(Scene& scene, Scene& persistent, int viewportWidth, int viewportHeight);
    virtual bool headless() const = 0;

    // Times what is drawn between these as `pass` (the UI, which its own pass draws after the
    // scene); nothing headless or without timer queries.
    virtual void beginPass(RenderPass) {}
    virtual void endPass() {}

    // From the next frame on, each frame's figures are added to `record` (null: none are kept,
    // and the GPU is not timed).
    void recordInto(RenderRecord* record) { record_ = record; }

    const RenderStats& stats() const { return stats_; }
    // The frame worked out by the last renderScene.
    const FramePlan& lastFrame() const { return plan_; }

protected:
    virtual void draw(const FramePlan& plan, RenderStats& stats) = 0;
    RenderRecord* record() const { return record_; }

private:
    RenderRecord* record_ = nullptr;
    FramePlan plan_;
    RenderStats stats_;
};

std::unique_ptr<Renderer> makeHeadlessRenderer();
// Needs a current OpenGL 3.3 core (or OpenGL ES 3.0) context; null, with the reason logged as an
// error, when the context is too old or the shaders of a plain frame do not build. Those of the
// other passes and variants (shadows, effects, the minimap's picture) are built when first drawn
// with; one that does not build then is logged and its pass left out.
std::unique_ptr<Renderer> makeGlRenderer();

} // namespace nf
