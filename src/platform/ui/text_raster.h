#pragma once
// Text drawn into pixels with DejaVu Sans (SDL_ttf), for the UI draw pass to upload. Fonts open
// on first use, one per size and weight, from the font directory.
#include "platform/ui/text.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace nf {

struct TextRaster {
    int width = 0;  // [Units: px]
    int height = 0; // [Units: px]
    // White, with the text's coverage in alpha; RGBA, 8 bits each, rows from the top.
    std::vector<std::uint8_t> rgba;
};

// The sizes text is drawn at ([Units: px]): the smallest listed size at or above `pixels`
// (the largest for bigger ones). Drawn text is scaled to the exact size, so a text that grows
// each frame opens a handful of fonts, not one per frame.
int rasterFontSize(float pixels);

// `wrapWidth` in px breaks lines at spaces to fit (0: only at "\n"); lines line up in the
// block as `alignment` says (left, centre or right). Empty text, or a font that cannot be
// opened (logged once), gives an empty raster.
TextRaster rasterizeText(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                         TextAlignment alignment);

// Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are; /usr/share/fonts/truetype/dejavu unless set.
void setFontDirectory(std::filesystem::path directory);

} // namespace nf
