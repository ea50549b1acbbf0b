#pragma once
// Reads back the PNG files the renderer writes, for tests that look at them.
#include <cstdint>
#include <filesystem>
#include <png.h>
#include <vector>

namespace nf::testing {

// The file's pixels as 8-bit RGBA, top row first; empty (and width and height untouched) when
// it cannot be read.
inline std::vector<std::uint8_t> readPng(const std::filesystem::path& file, int& width,
                                         int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

} // namespace nf::testing
