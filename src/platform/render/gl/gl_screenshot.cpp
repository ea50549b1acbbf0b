/*
 * Reads the lower-left width by height pixels of the default framebuffer and writes them to a PNG,
 * so it must run while the finished picture is still there.
 */
#include "platform/render/png_file.h"

#include <epoxy/gl.h>

namespace nf {

bool readFramebufferToPng(const std::filesystem::path& file, int width, int height,
                          std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error)
            *error = "cannot write " + file.string() + ": the picture has no pixels";
        return false;
    }
    // Widened before multiplying, so a large picture cannot overflow int.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The window's alpha means nothing on screen; a screenshot is opaque.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return writePng(file, pixels, width, height, true, error);
}

} // namespace nf
