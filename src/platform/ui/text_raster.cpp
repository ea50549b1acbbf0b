/*
 * Draws text on the CPU into tightly packed RGBA rows. The caller picks a size with
 * rasterFontSize, then rasterizeText takes a font from a process-wide cache, lets SDL_ttf draw the
 * block and copies its pixels out. The cache starts SDL_ttf on first need and keeps its fonts
 * until the process ends.
 */
#include "platform/ui/text_raster.h"

#include "platform/core/log.h"

#include <SDL2/SDL_ttf.h>
#include <array>
#include <cstring>
#include <map>
#include <string>

namespace nf {
namespace {

// Must stay in ascending order: rasterFontSize takes the first entry that is large enough.
constexpr std::array<int, 22> kRasterSizes{8,  10, 12, 14, 16, 18,  20,  24,  28,  32,  40,
                                           48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256};

std::filesystem::path& fontDirectory() {
    static std::filesystem::path dir = "/usr/share/fonts/truetype/dejavu";
    return dir;
}

struct FontCache {
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    bool reported = false;

    ~FontCache() {
        // Fonts have to be closed before SDL_ttf shuts down.
        for (auto& [key, font] : fonts)
            if (font)
                TTF_CloseFont(font);
        if (TTF_WasInit())
            TTF_Quit();
    }

    TTF_Font* font(int size, bool bold) {
        // The null entry goes in before the font is opened, so a failure is remembered too: later
        // calls for that size and weight return null without trying the disk again.
        auto [it, added] = fonts.try_emplace({size, bold}, nullptr);
        if (!added)
            return it->second;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            report(std::string("cannot start SDL_ttf: ") + TTF_GetError());
            return nullptr;
        }
        const auto file = fontDirectory() / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        it->second = TTF_OpenFont(file.string().c_str(), size);
        if (!it->second)
            report("cannot open the font " + file.string() + ": " + TTF_GetError());
        return it->second;
    }

    void report(const std::string& problem) {
        // One flag serves every kind of problem, so after the first message all later ones are
        // dropped and a missing font does not fill the log each frame.
        if (!reported)
            logError(problem);
        reported = true;
    }
};

FontCache& cache() {
    static FontCache fonts;
    return fonts;
}

int wrappedAlign(TextAlignment alignment) {
    // Keeps the horizontal part alone, which lines up lines within the block. Top, middle or
    // bottom is a matter of where the finished block is placed.
    switch (alignment) {
    case TextAlignment::TopLeft:
    case TextAlignment::Left:
    case TextAlignment::BottomLeft:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_CENTER;
    }
}

} // namespace

int rasterFontSize(float pixels) {
    // 33 gives 40, 40 stays 40, and 300 falls through to 256, to be scaled up when drawn.
    for (int size : kRasterSizes)
        if (static_cast<float>(size) >= pixels)
            return size;
    return kRasterSizes.back();
}

TextRaster rasterizeText(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                         TextAlignment alignment) {
    TextRaster raster;
    TTF_Font* font = text.empty() ? nullptr : cache().font(pixelSize, bold);
    if (!font)
        return raster;
    // The font is shared by all texts of its size and weight, so the alignment is set again before
    // each drawing.
    TTF_SetFontWrappedAlign(font, wrappedAlign(alignment));
    // SDL_ttf reads up to a terminating zero, which a string_view does not promise.
    const std::string owned(text);
    SDL_Surface* drawn =
        TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!drawn)
        return raster;
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba)
        return raster;
    raster.width = rgba->w;
    raster.height = rgba->h;
    raster.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    const auto rowBytes = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row because a surface's pitch may exceed width * 4, while the raster has no
    // padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(raster.rgba.data() + static_cast<size_t>(y) * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    rowBytes);
    SDL_FreeSurface(rgba);
    return raster;
}

void setFontDirectory(std::filesystem::path directory) {
    // Has to come before the first text is drawn: fonts already opened, and failures already
    // remembered, are not looked up again.
    fontDirectory() = std::move(directory);
}

} // namespace nf
