/*
 * Builds one card of the pickaxe shop and repaints it from the model. InitScreen creates the parts
 * once and keeps pointers to those that vary; Redraw then fills these in from Kirka and
 * Buy_new_kirka, so it has to come after InitScreen. Taps on the offer and on the rune slot pass
 * through the grid's guarded wrapper. The first ends in a purchase and a fresh Redraw of this
 * card, the second in the close-up popup of the pickaxe.
 */
#include "screens/pickaxes/buy_new_kirka_card.h"

#include "core/q.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/pickaxes/kirka.h"
#include "screens/common/drag_list.h"
#include "screens/common/odds_block.h"
#include "screens/common/offer_button.h"
#include "screens/common/pictures.h"
#include "screens/common/scene.h"
#include "screens/pickaxes/info_about_ess.h"
#include "screens/rewards/bonus_after_pickaxes.h"

namespace {

constexpr Rect kCard{0, 0, 190, 260};
constexpr Rect kRuneSlot{5, 110, 100, 100};
constexpr Point kOdds{112, 9};
constexpr double kOddsStep = 28;
constexpr Point kOffer{17, 211};
constexpr int kPriceSize = 18;

}  // namespace

void buy_new_kirka_card::InitScreen() {
    add_image("card_kirk_2_el_4");
    add_pickaxe();
    add_odds();
    add_offer();

    // Comes after the other parts so that the cobweb lies over them. Its tap area spans the whole
    // card and carries no action.
    old_fon = &add({});
    old_fon->add_image("buy_new_kirka_card_button_old_big");
    old_fon->add_tap_area(kCard);
}

void buy_new_kirka_card::add_pickaxe() {
    add_image_in(pictures::pickaxe(nomer), {11, 16, 98, 98});
    add_text({.box = {8, 1, 40, 21},
              .text = "#" + std::to_string(nomer),
              .size = 15,
              .color = colors::kWhite,
              .align = Align::Left});
    es_img = &add_image({}, {kRuneSlot.x, kRuneSlot.y});
    add_tap_area(kRuneSlot, grid_.guarded([this] { click_rune_slot(); }));
}

void buy_new_kirka_card::add_odds() {
    TextSettings figure{.box = {31, 5, 42, 20}, .size = 15, .align = Align::Left};
    odds_ = &add<OddsBlock>(kOdds,
                            MetalBlock::Layout{.per_column = kPositionCount, .step = {0, kOddsStep}, .figure = figure});

    // The chance is looked up by the card's fixed number, so the row is decided once here and
    // Redraw never touches it. It stands kPositionCount steps of 28 units below kOdds, right under
    // the single column of metals.
    const double essence_chance = Kirka::meteorit_veroyatnost[nomer];
    if (essence_chance <= 0) return;
    Screen& essences = add(kOdds + Point{0, kPositionCount * kOddsStep});
    essences.add_image("piece_30");
    figure.text = q::shortest(essence_chance) + text(Text::PercentSign);
    essences.add_text(figure);
}

void buy_new_kirka_card::add_offer() {
    in_use_ = &add(kOffer);
    in_use_->add_image("buy_new_kirka_card_button_in_use", {12, 0});
    in_use_->add_text({.box = {57, 6, 102, 28}, .text = Text::InUse, .size = 20, .align = Align::Left});

    button = &add<OfferButton>(kOffer, OfferButton::Settings{
                                           .green = kGreenButton,
                                           .red = "buy_new_kirka_card_button_red",
                                           .label_size = kPriceSize,
                                           .on_click = grid_.guarded([this] { click_button(); }),
                                       });
}

void buy_new_kirka_card::Redraw() {
    es_img->new_preload_texture(pictures::rune(Kirka::es_kirk_array[nomer]));
    odds_->show(nomer);

    button->set_label(q::get_string_many(Buy_new_kirka::price(nomer)) + "$");
    // Has a side effect: besides choosing the button's look, this may reveal the pickaxe in the
    // model.
    button->set_affordable(Buy_new_kirka::reveal_if_affordable(nomer));

    // With pickaxe 5 in use, card 5 shows the mark instead of the price, cards 1 to 4 get the
    // cobweb, and cards from 6 up show a plain offer.
    const int held = Buy_new_kirka::current_pickaxe();
    in_use_->set_visible(nomer == held);
    button->set_visible(nomer != held);
    old_fon->set_visible(nomer < held);
}

void buy_new_kirka_card::click_button() {
    if (Buy_new_kirka::buy(nomer) == Buy_new_kirka::Purchase::BoughtWithGift) scene::bonus_after_pick->open();
    Redraw();
}

void buy_new_kirka_card::click_rune_slot() const {
    // The slot of a pickaxe not yet revealed ignores taps.
    if (Kirka::is_revealed(nomer)) scene::_info_about_ess->open(nomer);
}
