/*
 * Finds the solid middle of an image and cuts covered areas out of a region, keeping the region's
 * rectangles free of overlap.
 */
#include "runtime/graphics/occlusion.h"

#include <algorithm>

namespace runtime {
namespace {

bool opaque_within(const Image& image, int inset) {
    const auto opaque = [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; };
    const int width = image.size.width;
    for (int y = inset; y < image.size.height - inset; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
        if (!std::all_of(row + inset, row + width - inset, opaque)) return false;
    }
    return true;
}

}  // namespace

Rect opaque_core(const Image& image) {
    const auto [width, height] = image.size;
    // Stops while more than half of each side would remain: with a shorter side of 100 the last
    // inset tried is 24, leaving 52.
    for (int inset = 0; 4 * inset < std::min(width, height); inset += 2) {
        const double margin = inset;
        if (opaque_within(image, inset)) return Rect::between({margin, margin}, {width - margin, height - margin});
    }
    return {};
}

void subtract(std::vector<Rect>& region, const Rect& cover) {
    // Pieces added below already lie outside the cover, so only the original rectangles are
    // visited.
    const std::size_t count = region.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Rect whole = region[i];
        const Rect hole = whole.intersection(cover);
        if (hole.empty()) continue;
        // Up to four strips remain around the hole, the upper and lower ones at full width. A 10
        // by 10 square with a hole from (2, 2) to (6, 6) leaves areas of 20, 8, 16 and 40, which
        // is 100 less 16.
        region[i] = Rect::between({whole.x, whole.y}, {whole.right(), hole.y});
        region.push_back(Rect::between({whole.x, hole.y}, {hole.x, hole.bottom()}));
        region.push_back(Rect::between({hole.right(), hole.y}, {whole.right(), hole.bottom()}));
        region.push_back(Rect::between({whole.x, hole.bottom()}, {whole.right(), whole.bottom()}));
    }
    // Where the cover reaches an edge, the strip there has no area; a rectangle covered completely
    // leaves four such strips and vanishes.
    std::erase_if(region, [](const Rect& part) { return part.empty(); });
}

}  // namespace runtime
