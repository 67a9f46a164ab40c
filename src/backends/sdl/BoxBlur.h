#pragma once
// The blur of the window back end, on 32-bit pixels with 8 bits a channel (any channel order):
// the picture is shrunk by a whole factor (each pixel the mean of its block), then blurred by
// box passes across and down, which three times over come close to a gaussian. Drawn back
// stretched with smoothing, the shrunk picture costs a sixteenth of the work at factor 4.
#include <cstdint>
#include <vector>

namespace Engine {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // rows top to bottom, no padding
};

// Each output pixel the mean of a factor x factor block (the last blocks may be smaller).
PixelImage Shrink(const PixelImage& image, int factor);

// Every pixel becomes the mean of the (2 radius + 1) pixels around it in a row, then in a
// column, repeated passes times; the edges repeat their last pixel. Radius 0 changes nothing.
void BoxBlur(PixelImage& image, int radius, int passes = 3);

}  // namespace Engine
