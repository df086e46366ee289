/*
 * Turns an object's local rectangle into a stroke in stage pixels, works out what part of the
 * screen it can touch, and keeps it only if that part and its alpha are not empty.
 */
#include "runtime/display/drawing.h"

#include "runtime/arithmetic.h"

namespace runtime {

void Drawing::add(std::shared_ptr<const Raster> raster, Color color, const Rect& local_area, const Placing& placing) {
    const Transform& transform = placing.transform;
    const Point corner = transform.apply(Point{local_area.x, local_area.y});
    Stroke stroke{
        .raster = std::move(raster),
        .color = color,
        .area = {corner.x, corner.y, local_area.width * transform.scale.x, local_area.height * transform.scale.y},
        .degrees = transform.degrees,
        .alpha = std::min(255, to_int(round_half_up(placing.alpha * 255))),
    };
    // Rounding comes before the reach is taken, so that the two agree for unturned strokes.
    if (stroke.degrees == 0) stroke.area = stroke.area.rounded();
    stroke.reach =
        (stroke.degrees == 0 ? stroke.area : transform.apply(local_area).rounded()).intersection(placing.clip);
    if (stroke.alpha <= 0 || stroke.reach.empty()) return;

    if (stroke.raster && stroke.opaque()) {
        // A stroke goes only when its whole reach is covered; one that sticks out stays complete.
        std::erase_if(strokes_, [&](const Stroke& under) { return stroke.reach.contains(under.reach); });
    }
    strokes_.push_back(std::move(stroke));
}

}  // namespace runtime
