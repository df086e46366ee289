#pragma once

#include "runtime/display/shape.h"

/// A framed rectangle, placed and sized in whole design units.
class Uni_quad {
public:
    static constexpr runtime::Color kIron = 0x3E475A;
    static constexpr runtime::Color kStone = 0x8D929F;

    /// `bold` is the frame's width. A `color_out` of 0 means iron.
    Uni_quad(double width, double height, int bold = 10, runtime::Color color_out = kIron,
             runtime::Color color_in = kStone);

    void redraw(double width, double height, int bold = 10, runtime::Color color_out = kIron,
                runtime::Color color_in = kStone);

    int x() const { return x_; }
    int y() const { return y_; }
    void set_x(double units);
    void set_y(double units);
    bool visible() const { return quad1.visible(); }
    void set_visible(bool visible) { quad1.set_visible(visible); }

    runtime::Shape quad1;

private:
    int x_ = 0;
    int y_ = 0;
};
