#pragma once

#include <vector>

#include "runtime/graphics/image.h"

/// Finding what need not be painted because something opaque will lie over it.
namespace runtime {

/// The image less the narrowest even margin within which every pixel is opaque. Empty when little would be left.
Rect opaque_core(const Image& image);

/// Takes `cover` out of a region, which is a list of rectangles that do not overlap.
void subtract(std::vector<Rect>& region, const Rect& cover);

}  // namespace runtime
