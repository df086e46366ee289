/*
 * Builds one row of the rune picker and refreshes it for a given pickaxe. The rune's kind is fixed
 * at construction, but its multipliers depend on the pickaxe as well, so Redraw takes the
 * pickaxe's number and has to run again whenever that or the stock changes. A tap on the button
 * goes straight to the callback given at construction; the row itself changes no stock.
 */
#include "screens/runes/insertion/kir_spis_es_item.h"

#include "core/q.h"
#include "model/runes/l_essenc.h"
#include "screens/common/odds_block.h"
#include "screens/common/offer_button.h"
#include "screens/common/pictures.h"
#include "screens/common/trim.h"

void kir_spis_es_item::InitScreen() {
    add_card(*this, {0, 0, 395, 160});
    add_rune();
    add_multipliers();
    add_select();
}

void kir_spis_es_item::add_rune() {
    add_image(pictures::rune(nomer), {26, 18});
    add_number_tag(*this, nomer);
    stock_ = &add_text({.box = {12, 120, 128, 30}, .size = 22});
}

void kir_spis_es_item::add_multipliers() {
    caption_ = &add_text({.box = {145, 4, 240, 38}, .size = 15});
    add_frame({.box = {145, 42, 240, 70}, .fill = colors::kParchment, .outline = colors::kDarkSand});
    // Two entries go in a column. The lower figure ends 4 + 32 + 5 + 20 = 61 below the frame's
    // top, within its height of 70.
    multipliers_ = &add<MultiplierBlock>(
        {149, 46},
        MetalBlock::Layout{
            .per_column = 2, .step = {78, 32}, .figure = {.box = {31, 5, 46, 20}, .size = 15, .align = Align::Left}});
}

void kir_spis_es_item::add_select() {
    select_ = &add<OfferButton>({220, 116}, OfferButton::Settings{
                                                .green = kSmallButton,
                                                .red = "card_gem_scr4_button_red",
                                                .label = Text::SelectRune,
                                                .on_click = click_bt_sel,
                                            });
}

void kir_spis_es_item::Redraw(int pickaxe) {
    const double stock = L_essenc::essenc_array[nomer].count;
    stock_->set_text(q::shortest(stock));
    caption_->set_text(MultiplierBlock::caption("\r"));
    multipliers_->show(pickaxe, nomer);
    // One rune is enough to select, so the test is for more than zero.
    select_->set_affordable(stock > 0);
}
