#pragma once
// PNG files of pictures the renderer made (screenshots, test snapshots).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nf {

// Writes 8-bit RGBA pixels, width * height * 4 bytes. `bottomUp`: the first row in memory is
// the picture's bottom row (as OpenGL reads them), so rows are flipped into the file.
bool writePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int width,
              int height, bool bottomUp, std::string* error);

// Reads the current GL context's default framebuffer (width x height from its bottom-left
// corner) into a PNG, opaque, top row first. Call after drawing and before the buffer swap.
bool readFramebufferToPng(const std::filesystem::path& file, int width, int height,
                          std::string* error);

} // namespace nf
