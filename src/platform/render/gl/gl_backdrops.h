#pragma once
// The still pictures of the static scenery kept for cameras that draw it once
// (Camera::drawStaticOnce), one per camera, each with the key of the plan it was drawn from.
// A picture no camera showed in a frame is let go.
// Owns GL textures: destroy it while its context is still current, or inside a GlContextLost.
#include <cstdint>
#include <epoxy/gl.h>
#include <unordered_map>

namespace nf {

class Camera;

class GlBackdrops {
public:
    struct Picture {
        GLuint texture = 0;    // RGBA8, 0 until drawn
        std::uint64_t key = 0; // CameraView::backdropKey it was drawn for
        bool shown = false;    // in the current frame
    };

    GlBackdrops() = default;
    ~GlBackdrops();
    GlBackdrops(const GlBackdrops&) = delete;
    GlBackdrops& operator=(const GlBackdrops&) = delete;

    // The picture kept for the camera (empty at first), marked as shown this frame.
    Picture& of(const Camera& camera);
    // Puts `texture` in place of the picture's texture and keeps `key` with it.
    static void replace(Picture& picture, GLuint texture, std::uint64_t key);
    // Lets go of the pictures not shown since the last call.
    void dropUnshown();

private:
    std::unordered_map<const Camera*, Picture> pictures_;
};

} // namespace nf
