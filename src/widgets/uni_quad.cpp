/*
 * Draws the frame as a full-size rectangle with a smaller one listed after it, and keeps its
 * position apart from `redraw`.
 */
#include "widgets/uni_quad.h"

#include "core/q.h"

Uni_quad::Uni_quad(double width, double height, int bold, runtime::Color color_out, runtime::Color color_in) {
    redraw(width, height, bold, color_out, color_in);
}

void Uni_quad::redraw(double width, double height, int bold, runtime::Color color_out, runtime::Color color_in) {
    // The frame takes `bold` from both sides: a width of 100 with a `bold` of 10 leaves 80 inside.
    runtime::Rect inner = runtime::Rect::of({q::r(width - 2 * bold), q::r(height - 2 * bold)});
    inner.x = inner.y = q::r(bold);
    quad1.set_fills(
        {{runtime::Rect::of({q::r(width), q::r(height)}), color_out == 0 ? kIron : color_out}, {inner, color_in}});
}

void Uni_quad::set_x(double units) {
    x_ = runtime::to_int(units);
    quad1.set_x(q::r(x_));
}

void Uni_quad::set_y(double units) {
    y_ = runtime::to_int(units);
    quad1.set_y(q::r(y_));
}
