/*
 * Lays out one row of a price when the row first comes onto the stage, then only swaps its
 * pictures and texts. show() writes through pointers that InitScreen() sets, so it needs the row
 * to be on the stage already.
 */
#include "screens/altars/price_line.h"

#include "core/q.h"
#include "runtime/display/tween.h"

void PriceLine::InitScreen() {
    // The shake returns here, so the row must stand in its place before it is first shown.
    home_x_ = x();
    backing_ = &add_image("enough_h60");
    picture_ = &add_image({}, {6, 4});
    price_ = &add_text({.box = {72, 4, 190, 30}, .size = 24, .align = Align::Left});
    held_ = &add_text({.box = {72, 32, 190, 21}, .size = 15, .align = Align::Left});
}

void PriceLine::show(const Amounts& amounts) {
    backing_->new_preload_texture(amounts.is_short ? "not_enough_h60" : "enough_h60");
    picture_->new_preload_texture(amounts.picture);
    price_->set_text(q::get_string_many(amounts.price));
    held_->set_text(text(Text::YouHaveInStock) + q::get_string_many(amounts.held));
}

void PriceLine::shake() {
    const int swing = q::r(20);
    // Drops the swings still waiting from an earlier shake. The three below follow on by their
    // delays: 0 to 0.2 s, to 0.6 s, to 0.8 s.
    runtime::tween::stop(*this);
    runtime::tween::to(*this, 0.2, {.x = home_x_ + swing});
    runtime::tween::to(*this, 0.4, {.x = home_x_ - swing, .delay = 0.2});
    runtime::tween::to(*this, 0.2, {.x = home_x_, .delay = 0.6});
}
