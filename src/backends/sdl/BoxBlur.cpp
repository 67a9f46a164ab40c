/*
 * Averages pixels channel by channel, either over square blocks to make a smaller picture or over
 * a sliding window to blur one in place. Both ways gather four channel sums with Add() and pack
 * them again with Mean(). BoxBlur() runs the same line pass over rows and then columns, changing
 * only the start and the stride.
 */
#include "backends/sdl/BoxBlur.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

using Sums = std::array<int, 4>;

// A sign of -1 takes out a pixel that was added before, which is how the window slides without
// being summed again.
void Add(Sums& sums, std::uint32_t pixel, int sign) {
    for (int c = 0; c < 4; ++c) {
        sums[c] += sign * static_cast<int>((pixel >> (8 * c)) & 0xFF);
    }
}

std::uint32_t Mean(const Sums& sums, int count) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) {
        // Half the count is added to round to the nearest value; cutting off would darken the
        // picture a little with every pass.
        pixel |= static_cast<std::uint32_t>((sums[c] + count / 2) / count) << (8 * c);
    }
    return pixel;
}

// One running-sum pass along a line of n pixels, stride apart, starting at first.
void BlurLine(std::uint32_t* first, int n, int stride, int radius,
              std::vector<std::uint32_t>& line) {
    // The pass writes over its own input, while the window still needs the old values behind it,
    // so it reads from this copy.
    line.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        line[static_cast<std::size_t>(i)] = first[static_cast<std::ptrdiff_t>(i) * stride];
    }
    auto at = [&](int i) { return line[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
    Sums sums{};
    for (int i = -radius; i <= radius; ++i) {
        Add(sums, at(i), 1);
    }
    const int count = 2 * radius + 1;
    for (int i = 0; i < n; ++i) {
        first[static_cast<std::ptrdiff_t>(i) * stride] = Mean(sums, count);
        // With radius 1 and the values 10, 20, 60 the sum starts as 10 + 10 + 20 = 40, mean 13;
        // then 10 leaves and 60 enters, giving 90, mean 30.
        Add(sums, at(i - radius), -1);
        Add(sums, at(i + radius + 1), 1);
    }
}

}  // namespace

PixelImage Shrink(const PixelImage& image, int factor) {
    factor = std::max(1, factor);
    PixelImage small;
    // Rounded up so that no edge pixels are lost: width 10 at factor 4 gives 3 blocks, the last 2
    // pixels wide. Every block thus holds at least one pixel and count is never zero.
    small.width = (image.width + factor - 1) / factor;
    small.height = (image.height + factor - 1) / factor;
    small.pixels.resize(static_cast<std::size_t>(small.width) * small.height);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Sums sums{};
            int count = 0;
            for (int sy = y * factor; sy < std::min(image.height, (y + 1) * factor); ++sy) {
                for (int sx = x * factor; sx < std::min(image.width, (x + 1) * factor); ++sx) {
                    Add(sums, image.pixels[static_cast<std::size_t>(sy) * image.width + sx], 1);
                    ++count;
                }
            }
            small.pixels[static_cast<std::size_t>(y) * small.width + x] = Mean(sums, count);
        }
    }
    return small;
}

void BoxBlur(PixelImage& image, int radius, int passes) {
    if (radius <= 0 || image.width <= 0 || image.height <= 0) {
        return;
    }
    // One buffer shared by all lines, so that memory is not allocated for each.
    std::vector<std::uint32_t> line;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.height; ++y) {
            BlurLine(&image.pixels[static_cast<std::size_t>(y) * image.width], image.width, 1,
                     radius, line);
        }
        for (int x = 0; x < image.width; ++x) {
            // Neighbours in a column are one picture width apart, which works because rows have no
            // padding.
            BlurLine(&image.pixels[static_cast<std::size_t>(x)], image.height, image.width, radius,
                     line);
        }
    }
}

}  // namespace Engine
