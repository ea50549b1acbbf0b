/*
 * Writes tiny pictures with writePng and reads them back through readPng, comparing single bytes
 * to check row order, alpha and error texts. The files go into a temporary directory that is
 * removed after each test.
 */
#include "platform/render/png_file.h"
#include "png_reader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace nf {
namespace {

using testing::readPng;

class PngFileTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The process id keeps test programs running at the same time out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nf_png_test_" + std::to_string(::getpid()));
};

TEST_F(PngFileTest, PicturesReadBottomUpAreWrittenTopRowFirst) {
    std::filesystem::create_directories(dir);
    // Two rows of two pixels: the bottom row (first in memory) red, the top row blue.
    const std::vector<std::uint8_t> rgba{255, 0, 0,   255, 255, 0, 0,   255,
                                         0,   0, 255, 255, 0,   0, 255, 128};
    std::string error;
    // The fifth argument says that the rows start at the bottom and must be turned over.
    ASSERT_TRUE(writePng(dir / "flipped.png", rgba, 2, 2, true, &error)) << error;
    ASSERT_TRUE(writePng(dir / "asis.png", rgba, 2, 2, false, &error)) << error;
    int w = 0, h = 0;
    const auto flipped = readPng(dir / "flipped.png", w, h);
    ASSERT_EQ(flipped.size(), 16u);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // Four bytes per pixel and 8 per row: byte 2 is the first pixel's blue, byte 7 the second
    // pixel's alpha, byte 8 the red that starts the lower row.
    EXPECT_EQ(flipped[2], 255) << "top-left is blue";
    EXPECT_EQ(flipped[8], 255) << "bottom-left is red";
    EXPECT_EQ(flipped[7], 128) << "alpha is kept";
    const auto asIs = readPng(dir / "asis.png", w, h);
    ASSERT_EQ(asIs.size(), 16u);
    EXPECT_EQ(asIs[0], 255) << "top-left is red";
}

TEST_F(PngFileTest, FailuresSayWhy) {
    std::string error;
    // The directory was never created, so the file cannot be opened.
    EXPECT_FALSE(writePng(dir / "none" / "x.png", {0, 0, 0, 255}, 1, 1, false, &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // A 2 x 2 picture needs 16 bytes and gets 4. The directory is missing here too, so this
    // message shows that the size is checked before the file is opened.
    EXPECT_FALSE(writePng(dir / "small.png", {0, 0, 0, 255}, 2, 2, false, &error));
    EXPECT_NE(error.find("fewer pixels"), std::string::npos) << error;
}

} // namespace
} // namespace nf
