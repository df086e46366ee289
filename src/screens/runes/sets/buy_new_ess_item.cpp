#include "screens/runes/sets/buy_new_ess_item.h"

#include "core/q.h"
#include "model/runes/rune_sets.h"
#include "screens/common/offer_button.h"
#include "screens/common/pictures.h"
#include "screens/common/trim.h"

namespace {

constexpr Rect kCard{0, 0, 96, 216};
constexpr double kCrystalSize = 20;

}  // namespace

void buy_new_ess_item::InitScreen() {
    add_card(*this, kCard);
    add_pouch();
    add_price();
    add_buy_button();
}

void buy_new_ess_item::add_pouch() {
    add_image_in(pictures::numbered("set_stage", nomer), {2, 2, 92, 93});
    add_card_trim(*this, kCard);
    add_image("q_essence", kPouch);
    for (int star = 1; star <= nomer; ++star) add_image(pictures::numbered("stars", nomer), {9.0 * star - 5, 47});
}

void buy_new_ess_item::add_price() {
    add_text({.box = {4, 104, 88, 22}, .text = Text::Price, .size = 15, .color = colors::kDarkTimber});
    runtime::TextField& price = add_text(
        {.box = {6, 128, 85 - kCrystalSize, 28}, .text = q::get_string_many(rune_sets::price(nomer)), .size = 19});
    const Rect figures = price.text_bounds();
    add_image("perlx_ss", {0, 133}).g().set_x(price.x() + figures.x + figures.width);
}

void buy_new_ess_item::add_buy_button() {
    buy_ = &add<OfferButton>({3, 169}, OfferButton::Settings{
                                           .green = kSmallButton,
                                           .red = "card_gem_scr4_button_red",
                                           .label = Text::BuyRuneSet,
                                           .label_size = 17,
                                           .on_click = button_click,
                                           .on_refused = button_click,
                                       });
}

void buy_new_ess_item::redraw() {
    buy_->set_affordable(rune_sets::can_afford(nomer));
}
