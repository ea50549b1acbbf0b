/*
 * Checks generated textures by their bytes alone: size, opacity, repeatability, edges that meet
 * when tiled, and the number of shades. Each test makes its own image, and single values are read
 * through one helper that finds a column, row and channel in the row-by-row RGBA array.
 */
#include "platform/render/procedural_texture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace nf {
namespace {

// Four bytes a pixel, row after row: at width 64, channel 0 of (63, 1) is byte (64 + 63) * 4 =
// 508. The range is not checked, so the caller keeps x, y and c inside the image.
int channel(const TextureImage& image, int x, int y, int c) {
    return image.rgba[static_cast<size_t>((y * image.width + x) * 4 + c)];
}

TEST(ProceduralTexture, EveryPatternIsOpaqueRepeatableAndItsOwn) {
    std::set<std::vector<std::uint8_t>> distinct;
    for (TextureKind kind : {TextureKind::None, TextureKind::Checker, TextureKind::Stripes,
                             TextureKind::Noise, TextureKind::Camo}) {
        const TextureImage image = makeProceduralTexture(kind, 64);
        ASSERT_EQ(image.rgba.size(), 64u * 64u * 4u);
        for (size_t i = 3; i < image.rgba.size(); i += 4)
            ASSERT_EQ(image.rgba[i], 255);
        EXPECT_EQ(makeProceduralTexture(kind, 64).rgba, image.rgba) << "the same pixels every time";
        distinct.insert(image.rgba);
    }
    // The set merges equal images, so five entries mean that no two kinds gave the same pixels.
    EXPECT_EQ(distinct.size(), 5u);
    const TextureImage white = makeProceduralTexture(TextureKind::None, 16);
    EXPECT_EQ(channel(white, 5, 5, 0), 255);
}

TEST(ProceduralTexture, NoiseTilesWithoutASeam) {
    const TextureImage image = makeProceduralTexture(TextureKind::Noise, 64);
    // The last column leads smoothly into the first, and the top row into the bottom one.
    for (int i = 0; i < 64; ++i) {
        EXPECT_LE(std::abs(channel(image, 0, i, 0) - channel(image, 63, i, 0)), 12) << "row " << i;
        EXPECT_LE(std::abs(channel(image, i, 0, 0) - channel(image, i, 63, 0)), 12)
            << "column " << i;
    }
}

TEST(ProceduralTexture, CheckerHasTwoShadesInFourSquares) {
    const TextureImage image = makeProceduralTexture(TextureKind::Checker, 32);
    // With two 16-pixel squares each way, opposite corners share a shade and neighbouring corners
    // differ.
    EXPECT_EQ(channel(image, 0, 0, 0), channel(image, 31, 31, 0));
    EXPECT_NE(channel(image, 0, 0, 0), channel(image, 31, 0, 0));
    std::set<int> shades;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            shades.insert(channel(image, x, y, 0));
    EXPECT_EQ(shades.size(), 2u);
}

} // namespace
} // namespace nf
