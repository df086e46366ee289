/*
 * Keeps the scrolling column of metal rows. The rows are created once, numbered from 1 like the
 * metals, and repos then places them and shows those discovered. Its order matters: the lowest
 * metal is settled before the content height is worked out, and the offset is clamped to that
 * height before the rows use it.
 */
#include "screens/mine/left_block_sprite.h"

#include "model/altars/l_planet.h"
#include "model/metals/show_res.h"
#include "screens/mine/left_block_resurse_sprite.h"

namespace {

constexpr int kFullHeight = 320;
constexpr int kHeightAboveEssences = 255;
constexpr int kRowStep = 55;
constexpr int kGap = 5;

}  // namespace

left_block_sprite::left_block_sprite() : DragList({.width = 190, .height = kFullHeight}) {}

void left_block_sprite::add_rows() {
    for (int metal = 1; metal <= kMetalCount; ++metal) res_array[metal] = &add<left_block_resurse_sprite>({}, metal);
}

void left_block_sprite::update_info() {
    update_info_line();
    repos();
}

void left_block_sprite::repos() {
    const int height = L_planet::meteor > 0 ? kHeightAboveEssences : kFullHeight;
    if (height != view_size()) set_view_height(height);

    show_res::get_minimum_gem();
    // With the highest metal 5 and a minimum of 1, four rows give 55 * 4 - 5 = 215, as no gap
    // follows the last.
    content_size = kRowStep * (show_res::highest_discovered() - show_res::minimum_gem) - kGap;
    clamp_offset();
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        // With a minimum of 1, metal 2 starts at 0 and metal 1 at -55, above the content.
        const double y = kRowStep * (metal - 1 - show_res::minimum_gem) + pos;
        res_array[metal]->set_visible(show_res::is_discovered(metal));
        res_array[metal]->place({kGap, y});
    }
}

void left_block_sprite::avto_sell_f(int metal) {
    res_array[metal]->avto_sell_f();
}

void left_block_sprite::hide_auto_sell_labels() {
    for (int metal = 1; metal <= kMetalCount; ++metal) res_array[metal]->hide_auto_sell_label();
}
