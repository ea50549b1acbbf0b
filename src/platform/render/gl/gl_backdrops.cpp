/*
 * Keeps one texture per camera, looked up by the camera's address, and frees it by mark and sweep:
 * `of` marks an entry, and dropUnshown deletes the unmarked ones and clears the marks of the rest
 * for the next round.
 */
#include "platform/render/gl/gl_backdrops.h"

#include "platform/render/gl/gl_context_loss.h"

namespace nf {

GlBackdrops::~GlBackdrops() {
    if (glObjectsLost())
        return;
    for (auto& [camera, picture] : pictures_)
        glDeleteTextures(1, &picture.texture);
}

GlBackdrops::Picture& GlBackdrops::of(const Camera& camera) {
    Picture& picture = pictures_[&camera];
    picture.shown = true;
    return picture;
}

void GlBackdrops::replace(Picture& picture, GLuint texture, std::uint64_t key) {
    // Zero means nothing was drawn yet, so there is no old texture to delete.
    if (picture.texture)
        glDeleteTextures(1, &picture.texture);
    picture.texture = texture;
    picture.key = key;
}

void GlBackdrops::dropUnshown() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.shown) {
            it->second.shown = false;
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = pictures_.erase(it);
    }
}

} // namespace nf
