/*
 * Draws a list of rectangles as strokes without a raster, in list order, and takes the union of
 * their areas as its bounds.
 */
#include "runtime/display/shape.h"

#include <algorithm>

#include "runtime/display/drawing.h"

namespace runtime {

void Shape::set_fills(std::initializer_list<Fill> fills) {
    // Setting equal fills again, in the same number and order, does not mark the stage for
    // redrawing.
    if (std::equal(fills.begin(), fills.end(), fills_.begin(), fills_.end())) return;
    fills_ = fills;
    changed();
}

Rect Shape::local_bounds() const {
    Rect bounds;
    for (const Fill& fill : fills_) bounds = bounds.united(fill.area);
    return bounds;
}

void Shape::draw(Drawing& drawing, const Placing& placing) const {
    for (const Fill& fill : fills_) {
        drawing.add(nullptr, fill.color, fill.area, {placing.transform, placing.alpha * fill.opacity, placing.clip});
    }
}

}  // namespace runtime
