/*
 * Writes a picture through libpng's simplified API once its size and buffer have been checked.
 * Failures go through `fail`, which fills `error` when there is one and returns false.
 */
#include "platform/render/png_file.h"

#include <png.h>

namespace nf {

bool writePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int width,
              int height, bool bottomUp, std::string* error) {
    const auto fail = [&](std::string why) {
        if (error)
            *error = "cannot write " + file.string() + ": " + why;
        return false;
    };
    if (width <= 0 || height <= 0)
        return fail("the picture has no pixels");
    // Widened before multiplying, so large sizes don't overflow int. libpng gets no buffer length
    // and would read past a short one; extra bytes are ignored.
    if (rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return fail("fewer pixels than width x height");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const png_int_32 stride = width * 4;
    // A negative stride tells libpng that the buffer starts with the bottom row.
    const int ok = png_image_write_to_file(&image, file.c_str(), 0, rgba.data(),
                                           bottomUp ? -stride : stride, nullptr);
    if (!ok)
        return fail(image.message);
    return true;
}

} // namespace nf
