/*
 * Cuts each position to a whole design unit, keeps it for reading back, and places the bitmap at
 * the matching device pixel from `q::r`.
 */
#include "widgets/uni_image.h"

#include "core/q.h"
#include "widgets/assets.h"

Uni_image::Uni_image(std::string_view texture) : bit_(Assets::get_bitmap(texture)) {
    bit_.name = texture;
}

void Uni_image::set_x(double units) {
    x_ = runtime::to_int(units);
    bit_.set_x(q::r(x_));
}

void Uni_image::set_y(double units) {
    y_ = runtime::to_int(units);
    bit_.set_y(q::r(y_));
}

void Uni_image::new_preload_texture(std::string_view texture) {
    // The bitmap's name records what is shown, so a repeated request costs no lookup.
    if (bit_.name == texture) return;
    bit_.name = texture;
    bit_.set_picture(Assets::get_bitmap_data(texture));
}
