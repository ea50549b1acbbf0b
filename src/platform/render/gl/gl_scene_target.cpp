/*
 * Keeps one colour target at the requested size and stretches it over the default framebuffer. In
 * a frame framebuffer() comes first, then the drawing, then scaleUp(), which leaves framebuffer 0
 * bound.
 */
#include "platform/render/gl/gl_scene_target.h"

namespace nf {

GLuint GlSceneTarget::framebuffer(int width, int height) {
    // A reused target is returned without being bound or cleared here.
    if (target_.framebuffer && width == target_.width && height == target_.height)
        return target_.framebuffer;
    target_.make(width, height);
    // Starts black: parts of the screen that no camera covers show that.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return target_.framebuffer;
}

void GlSceneTarget::scaleUp(int screenWidth, int screenHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test would also clip the blit.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, target_.width, target_.height, 0, 0, screenWidth, screenHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace nf
