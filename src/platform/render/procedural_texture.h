#pragma once
// The patterns of materials, made in code. Every pattern tiles seamlessly, so a texture scale
// of 3 shows three repeats without seams. Pixels are RGBA, 8 bits each, rows from v = 0 up.
#include "platform/render/material.h"

#include <cstdint>
#include <vector>

namespace nf {

struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes
};

// [Limit: size a power of two, >= 16] Deterministic: the same kind gives the same pixels.
// TextureKind::None gives a plain white image.
TextureImage makeProceduralTexture(TextureKind kind, int size = 128);

} // namespace nf
