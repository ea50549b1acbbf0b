/*
 * Checks the size and ink of the pictures that rasterizeText draws, and the font sizes that
 * rasterFontSize picks. Heights and widths are mostly compared with those of one unwrapped line,
 * so few exact font measures are needed.
 */
#include "platform/ui/text_raster.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace nf::testing {
namespace {

bool anyInk(const TextRaster& r) {
    // Alpha is the last of each pixel's four bytes, hence the start at 3. An empty raster has no
    // ink.
    for (size_t i = 3; i < r.rgba.size(); i += 4)
        if (r.rgba[i] > 0)
            return true;
    return false;
}

TEST(TextRasterTest, DrawsWithDejaVuAndWrapsToTheWidth) {
    const TextRaster line = rasterizeText("BUY U1", 32, false, 0, TextAlignment::Center);
    ASSERT_GT(line.width, 0);
    EXPECT_GE(line.height, 32);
    EXPECT_EQ(line.rgba.size(), static_cast<size_t>(line.width * line.height * 4));
    EXPECT_TRUE(anyInk(line));

    const TextRaster bold = rasterizeText("BUY U1", 32, true, 0, TextAlignment::Center);
    EXPECT_GT(bold.width, line.width);

    // The limit is the first line's own width, so this longer sentence has to break.
    const TextRaster wrapped =
        rasterizeText("you earn 1500 coins!", 32, false, line.width, TextAlignment::Left);
    EXPECT_LE(wrapped.width, line.width);
    EXPECT_GE(wrapped.height, 2 * line.height - 4);

    const TextRaster lines =
        rasterizeText("LEVEL: 1\nTOP KILLS: 0", 32, false, 0, TextAlignment::TopLeft);
    EXPECT_GE(lines.height, 2 * line.height - 4);

    EXPECT_EQ(rasterizeText("", 32, false, 0, TextAlignment::Center).width, 0);
}

TEST(TextRasterTest, SizesComeFromAShortListAtOrAboveTheAskedSize) {
    EXPECT_EQ(rasterFontSize(0.5f), 8);
    EXPECT_EQ(rasterFontSize(32), 32);
    EXPECT_EQ(rasterFontSize(33), 40);
    // The list ends at 256, so a larger request gets less than it asked for.
    EXPECT_EQ(rasterFontSize(1000), 256);
}

} // namespace
} // namespace nf::testing
