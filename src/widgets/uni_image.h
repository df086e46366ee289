#pragma once

#include <string_view>

#include "runtime/display/bitmap.h"

/// A named picture, placed in whole design units. A name that the catalogue does not hold shows nothing.
class Uni_image {
public:
    explicit Uni_image(std::string_view texture = {});

    runtime::Bitmap& g() { return bit_; }

    int x() const { return x_; }
    int y() const { return y_; }
    void set_x(double units);
    void set_y(double units);
    void set_visible(bool visible) { bit_.set_visible(visible); }

    /// Shows another picture, keeping position, scale and visibility.
    void new_preload_texture(std::string_view texture);

private:
    runtime::Bitmap bit_;
    int x_ = 0;
    int y_ = 0;
};
