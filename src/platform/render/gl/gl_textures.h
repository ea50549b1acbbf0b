#pragma once
// GPU textures of the renderer: the material patterns (made on first use, one per kind), the
// framebuffers of RenderTextures that cameras draw into, and the colour targets both these and
// the scaled 3D view are made of.
#include "platform/render/material.h"

#include <array>
#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>

namespace nf {

class RenderTexture;

// An RGBA8 texture of that size, filtered linearly and clamped at the edges, holding `rgba`
// (tightly packed rows, the first at texture coordinate t = 0) or nothing yet; left bound.
GLuint makeClampedTexture(int width, int height, const std::uint8_t* rgba = nullptr);

// A framebuffer drawing into an RGBA8 texture (linear filtering, clamped at the edges) with a
// 24-bit depth buffer.
struct GlColorTarget {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;

    // Makes it at that size in pixels and leaves its framebuffer bound.
    void make(int width, int height);
    void release();
};

class GlPatternTextures {
public:
    GlPatternTextures() = default;
    ~GlPatternTextures();
    GlPatternTextures(const GlPatternTextures&) = delete;
    GlPatternTextures& operator=(const GlPatternTextures&) = delete;

    // A repeating, mipmapped texture of the pattern (plain white for TextureKind::None).
    GLuint get(TextureKind kind);

private:
    std::array<GLuint, 5> textures_{};
};

class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // The framebuffer that draws into `target` (made, or remade at a new size, as needed); the
    // target learns its GL texture.
    GLuint framebuffer(RenderTexture& target, const std::shared_ptr<RenderTexture>& owner);
    // Lets go of the framebuffers of targets that nobody holds any more.
    void dropUnused();

private:
    struct Target {
        std::weak_ptr<RenderTexture> source;
        GlColorTarget gl;
    };
    static void release(Target& t);

    std::unordered_map<const RenderTexture*, Target> targets_;
};

} // namespace nf
