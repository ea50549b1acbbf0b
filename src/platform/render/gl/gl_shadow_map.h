#pragma once
// The sun's shadow map: a depth texture and the framebuffer that draws it, compared in the lit
// shader through a shadow sampler (filtered edges when soft).
#include <epoxy/gl.h>

namespace nf {

class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Binds the framebuffer of a map of that size (made or remade as needed), with its filter.
    void beginDrawing(int resolution, bool soft);
    GLuint texture() const { return texture_; }
    int resolution() const { return resolution_; }

private:
    void release();

    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int resolution_ = 0;
};

} // namespace nf
