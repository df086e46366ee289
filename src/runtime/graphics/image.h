#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Rows of 0xAARRGGBB pixels whose colours are not multiplied by their alpha.
struct Image {
    Image() = default;
    explicit Image(Size size, std::uint32_t fill = 0)
        : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

    Size size;
    std::vector<std::uint32_t> pixels;
};

/// A smooth copy at another size. Transparent pixels lend no colour to their neighbours and take theirs instead,
/// so an edge gets no dark fringe here or when the copy is later stretched or turned.
Image resampled(const Image& source, Size size);

/// Paints `color` onto `target` through the alpha of `mask`, whose top left lies at (left, top).
void paint_through(Image& target, const Image& mask, int left, int top, Color color);

}  // namespace runtime
