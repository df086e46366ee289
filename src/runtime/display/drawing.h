#pragma once

#include <memory>
#include <vector>

#include "runtime/graphics/raster.h"

namespace runtime {

/// What an object inherits from the containers above it.
struct Placing {
    Transform transform;
    double alpha = 1;
    /// In stage pixels.
    Rect clip;
};

/// One raster, or one filled rectangle, as it lies on the screen.
struct Stroke {
    /// None for a rectangle of `color`.
    std::shared_ptr<const Raster> raster;
    Color color = 0;
    /// In stage pixels, before the turn by `degrees` about its top left corner. Whole pixels when not turned.
    Rect area;
    double degrees = 0;
    /// 1 to 255.
    int alpha = 0;
    /// The part of the screen that the stroke can touch.
    Rect reach;

    bool operator==(const Stroke&) const = default;
    bool opaque() const { return alpha == 255 && degrees == 0 && (!raster || raster->opaque()); }
};

/// All that can be seen in one frame, bottom to top. Two frames with equal drawings look the same.
class Drawing {
public:
    /// Adds nothing for a stroke that would not show, and drops the strokes that an opaque picture hides.
    void add(std::shared_ptr<const Raster> raster, Color color, const Rect& local_area, const Placing& placing);
    void clear() { strokes_.clear(); }

    const std::vector<Stroke>& strokes() const { return strokes_; }
    bool operator==(const Drawing&) const = default;

private:
    std::vector<Stroke> strokes_;
};

}  // namespace runtime
