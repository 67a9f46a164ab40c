#include "backends/sdl/BoxBlur.h"

#include <gtest/gtest.h>

namespace {

using Engine::BoxBlur;
using Engine::PixelImage;
using Engine::Shrink;

PixelImage Flat(int width, int height, std::uint32_t pixel) {
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
}

int Red(const PixelImage& image, int x, int y) {
    return static_cast<int>((image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 16) &
                            0xFF);
}

TEST(BoxBlur, AFlatPictureStaysAsItIs) {
    PixelImage image = Flat(9, 7, 0xFF336699u);
    BoxBlur(image, 3);
    for (std::uint32_t pixel : image.pixels) {
        EXPECT_EQ(pixel, 0xFF336699u);
    }
}

TEST(BoxBlur, ABrightPointSpreadsEvenlyAndKeepsItsLight) {
    PixelImage image = Flat(21, 21, 0xFF000000u);
    image.pixels[10 * 21 + 10] = 0xFFFF0000u;  // red 255 in the middle
    BoxBlur(image, 2, 1);
    // One pass of radius 2 across and down: a 5 x 5 square of 255 / 25, rounded.
    EXPECT_EQ(Red(image, 10, 10), 10);
    EXPECT_EQ(Red(image, 8, 12), 10);
    EXPECT_EQ(Red(image, 7, 10), 0);
    EXPECT_EQ(Red(image, 10, 13), 0);
    // Alpha stays opaque everywhere.
    for (std::uint32_t pixel : image.pixels) {
        EXPECT_EQ(pixel >> 24, 0xFFu);
    }
}

TEST(BoxBlur, RadiusZeroChangesNothingAndEdgesRepeat) {
    PixelImage image = Flat(4, 1, 0xFF000000u);
    image.pixels[0] = 0xFFFF0000u;
    PixelImage same = image;
    BoxBlur(same, 0);
    EXPECT_EQ(same.pixels, image.pixels);
    BoxBlur(image, 1, 1);
    // The left edge sees its own pixel twice: (255 + 255 + 0) / 3.
    EXPECT_EQ(Red(image, 0, 0), 170);
    EXPECT_EQ(Red(image, 1, 0), 85);
    EXPECT_EQ(Red(image, 2, 0), 0);
}

TEST(BoxBlur, ShrinkingAveragesBlocksAndKeepsTheRemainder) {
    PixelImage image = Flat(5, 4, 0xFF000000u);
    image.pixels[0] = 0xFFFF0000u;  // one of the first 2 x 2 block
    const PixelImage small = Shrink(image, 2);
    EXPECT_EQ(small.width, 3);
    EXPECT_EQ(small.height, 2);
    EXPECT_EQ(Red(small, 0, 0), 64);  // 255 / 4, rounded
    EXPECT_EQ(Red(small, 2, 1), 0);   // the last column's blocks are 1 wide
}

}  // namespace
