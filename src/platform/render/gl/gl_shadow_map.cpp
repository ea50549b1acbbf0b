/*
 * Owns one square depth texture and the framebuffer that renders into it. beginDrawing() rebuilds
 * both when the resolution changes, then leaves the framebuffer bound and the viewport set for the
 * depth pass; it does not clear the depth.
 */
#include "platform/render/gl/gl_shadow_map.h"

#include "platform/render/gl/gl_context_loss.h"

namespace nf {

GlShadowMap::~GlShadowMap() {
    release();
}

// Once the GL objects are lost, their names are dropped without GL calls. Zeroing the names makes
// a repeated call delete nothing.
void GlShadowMap::release() {
    if (framebuffer_ && !glObjectsLost())
        glDeleteFramebuffers(1, &framebuffer_);
    if (texture_ && !glObjectsLost())
        glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    resolution_ = 0;
}

void GlShadowMap::beginDrawing(int resolution, bool soft) {
    if (resolution != resolution_) {
        release();
        resolution_ = resolution;
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A lookup through a shadow sampler then returns the result of the comparison, 1 where
        // reference <= stored depth, instead of the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        // A depth-only framebuffer: no colour to draw or read.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Set on every call, so switching soft on or off needs no new texture.
    const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, resolution, resolution);
}

} // namespace nf
