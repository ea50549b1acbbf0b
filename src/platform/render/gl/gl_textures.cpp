/*
 * Creates the renderer's textures and framebuffers, and deletes them unless the GL objects are
 * already lost. makeClampedTexture() supplies the colour texture of a GlColorTarget, and
 * GlRenderTargets keeps one such target per RenderTexture. It writes the texture's name into the
 * RenderTexture and sets it back to 0 before deleting, so that a living RenderTexture does not
 * keep a deleted name.
 */
#include "platform/render/gl/gl_textures.h"

#include "platform/render/gl/gl_context_loss.h"
#include "platform/render/procedural_texture.h"
#include "platform/render/render_texture.h"

namespace nf {

GlPatternTextures::~GlPatternTextures() {
    for (GLuint& texture : textures_)
        if (texture && !glObjectsLost())
            glDeleteTextures(1, &texture);
}

GLuint GlPatternTextures::get(TextureKind kind) {
    // A reference into the cache, so the glGenTextures below stores the name for later calls. The
    // array's 5 slots match the enumerators of TextureKind; a further kind needs a larger array.
    GLuint& texture = textures_[static_cast<size_t>(kind)];
    if (texture)
        return texture;
    const TextureImage image = makeProceduralTexture(kind, kind == TextureKind::None ? 16 : 128);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

GLuint makeClampedTexture(int width, int height, const std::uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter expects mipmaps, so without this line the single-level texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void GlColorTarget::make(int w, int h) {
    release();
    width = w;
    height = h;
    color = makeClampedTexture(width, height);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

// The members are reset at the end even when the objects are lost, so a repeated call finds zeros
// and deletes nothing.
void GlColorTarget::release() {
    if (!glObjectsLost()) {
        if (framebuffer)
            glDeleteFramebuffers(1, &framebuffer);
        if (color)
            glDeleteTextures(1, &color);
        if (depth)
            glDeleteRenderbuffers(1, &depth);
    }
    *this = GlColorTarget{};
}

GlRenderTargets::~GlRenderTargets() {
    for (auto& [key, target] : targets_)
        release(target);
}

void GlRenderTargets::release(Target& t) {
    if (auto owner = t.source.lock())
        owner->setGlTexture(0);
    t.gl.release();
}

GLuint GlRenderTargets::framebuffer(RenderTexture& target,
                                    const std::shared_ptr<RenderTexture>& owner) {
    Target& t = targets_[&target];
    // The map is keyed by address, and a new RenderTexture can land where a dead one stood.
    // Comparing owners catches that: the old weak pointer locks to null, so the entry is remade
    // even if the size is equal.
    const bool current = t.gl.framebuffer && t.source.lock() == owner &&
                         t.gl.width == target.width() && t.gl.height == target.height();
    if (current)
        return t.gl.framebuffer;
    release(t);
    t.source = owner;
    t.gl.make(target.width(), target.height());
    target.setGlTexture(t.gl.color);
    return t.gl.framebuffer;
}

void GlRenderTargets::dropUnused() {
    for (auto it = targets_.begin(); it != targets_.end();)
        if (it->second.source.expired()) {
            // Erasing the entry only forgets the GL names, as GlColorTarget has no destructor, so
            // the objects must be released first.
            release(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
}

} // namespace nf
