#include "screens/mine/column_backing.h"

#include "core/q.h"

namespace {

constexpr int kWidth = 190;

}  // namespace

void ColumnBacking::InitScreen() {
    takes_pointer = false;
    add_tint({0, 0, kWidth, static_cast<double>(height_)}, colors::kDarkTimber, 0.5);
    add_rim(-2, 6, colors::kOutline);
    add_rim(0, 3, colors::kTimber);
}

/// Worked out in pixels, so that the four sides meet and are equally thick at any scale.
void ColumnBacking::add_rim(int inset, int thickness, Color color) {
    const double edge = q::r(inset);
    const double side = q::r(thickness);
    const double width = q::r(kWidth) - 2 * edge;
    const double height = q::r(height_) - 2 * edge;
    add_at({edge, edge}, keep<runtime::Shape>())
        .set_fills({
            {{0, 0, width, side}, color},
            {{0, height - side, width, side}, color},
            {{0, 0, side, height}, color},
            {{width - side, 0, side, height}, color},
        });
}
