#pragma once
// The 3D view drawn below the screen's resolution: a colour target at the scene size, which the
// cameras drawing to the screen draw into and which is then stretched over the screen with
// linear filtering, before the UI is drawn at full size.
// Owns GL objects: destroy it while its context is still current.
#include "platform/render/gl/gl_textures.h"

namespace nf {

class GlSceneTarget {
public:
    GlSceneTarget() = default;
    ~GlSceneTarget() { target_.release(); }
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    // The framebuffer of a target of that size in pixels, made or remade as needed.
    GLuint framebuffer(int width, int height);
    // Stretches what was drawn over the default framebuffer of that size.
    void scaleUp(int screenWidth, int screenHeight) const;
    // Lets go of the buffers (the render scale went back to full size).
    void release() { target_.release(); }

private:
    GlColorTarget target_;
};

} // namespace nf
