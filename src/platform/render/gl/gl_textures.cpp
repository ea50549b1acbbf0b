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

GlRenderTargets::~GlRenderTargets() {
    for (auto& [key, target] : targets_)
        release(target);
}

void GlRenderTargets::release(Target& t) {
    if (auto owner = t.source.lock())
        owner->setGlTexture(0);
    if (!glObjectsLost()) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    t = Target{t.source};
}

GLuint GlRenderTargets::framebuffer(RenderTexture& target,
                                    const std::shared_ptr<RenderTexture>& owner) {
    Target& t = targets_[&target];
    const bool current = t.framebuffer && t.source.lock() == owner && t.width == target.width() &&
                         t.height == target.height();
    if (current)
        return t.framebuffer;
    release(t);
    t.source = owner;
    t.width = target.width();
    t.height = target.height();
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    target.setGlTexture(t.color);
    return t.framebuffer;
}

void GlRenderTargets::dropUnused() {
    for (auto it = targets_.begin(); it != targets_.end();)
        if (it->second.source.expired()) {
            release(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
}

} // namespace nf
