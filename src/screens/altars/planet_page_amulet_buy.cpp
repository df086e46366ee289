/*
 * Shows the price of the next level and takes the payment, for the altar held in
 * `altar_prices::nomer_planet`. InitScreen() builds one of two layouts, and from then on the
 * presence of `offer_` tells reset() which one it is filling. Paying in full finishes at once,
 * while accepting the offer may first go through an advert and finish when get_reward() is called.
 * Both ways end in finish(), which closes the dialog and tells the owner through `on_raised_`.
 */
#include "screens/altars/planet_page_amulet_buy.h"

#include "core/adverts.h"
#include "core/main_param.h"
#include "screens/altars/altar_looks.h"
#include "screens/altars/price_line.h"
#include "screens/common/page_frame.h"
#include "screens/common/pictures.h"
#include "screens/common/trim.h"

namespace {

/// Where things stand in a price block, which is 290 units wide.
constexpr double kLineLeft = 10;
constexpr double kPayLeft = 52;

constexpr Rect kWindow{0, 0, 500, 340};

// Yields Water before an altar has been chosen, so that callers need not deal with an empty
// optional.
Altar shown_altar() {
    return altar_prices::nomer_planet.value_or(Altar::Water);
}

}  // namespace

// The returned pointers refer to lines added to `block`. The essences stand `step` below the
// runes: a top of 29 and a step of 62 put them at 91.
planet_page_amulet_buy::PriceLines planet_page_amulet_buy::PriceLines::add_to(Screen& block, double top, double step) {
    return {&block.add<PriceLine>({kLineLeft, top}), &block.add<PriceLine>({kLineLeft, top + step})};
}

// The rune picture and the stock of runes follow the altar, while the essences have one picture
// and one stock for all altars.
void planet_page_amulet_buy::PriceLines::show(const altar_prices::Price& price) const {
    const Altar altar = shown_altar();
    const altar_prices::Shortage shortage = altar_prices::shortage(altar, price);
    runes->show(
        {pictures::small_rune(L_planet::number(altar)), price.runes, altar_prices::runes_held(altar), shortage.runes});
    essences->show({"piece_50", price.essences, L_planet::meteor, shortage.essences});
}

void planet_page_amulet_buy::PriceLines::shake_short(const altar_prices::Price& price) const {
    const altar_prices::Shortage shortage = altar_prices::shortage(shown_altar(), price);
    if (shortage.runes) runes->shake();
    if (shortage.essences) essences->shake();
}

// The layout is chosen here alone. A later change of Main::advert_free() does not switch it, as
// reset() goes by `offer_`.
void planet_page_amulet_buy::InitScreen() {
    add_veil([this] { cross_button_click(); });
    if (Main::advert_free()) {
        add_advert_free_layout();
    } else {
        add_advert_layout();
    }
}

void planet_page_amulet_buy::add_advert_free_layout() {
    Screen& panel = add_layer({70, 60});
    panel.add_frame({.box = kWindow, .fill = colors::kParchment, .outline = colors::kDarkTimber});
    panel.add_tint({2, 2, 496, 43}, colors::kDarkTimber, 1);
    add_window_trim(panel, kWindow);
    panel.add_button({.look = kCross, .at = {-3, -3}, .on_click = [this] { cross_button_click(); }});
    caption_ = &panel.add_text({.box = {50, 8, 420, 35}, .size = 22, .color = colors::kWhite, .outlined = true});
    bonus = &panel.add_text({.box = {16, 49, 468, 64}, .size = 16});
    panel.add_image_in("halo", {12, 125, 180, 190});
    picture_ = &panel.add_image({}, {12, 130});

    Screen& block = panel.add({194, 117});
    block.add_image_in("normal_price_bg", {0, 0, 290, 208});
    price_ = PriceLines::add_to(block, 11, 64);
    // The label depends on whether the altar is built, so reset() sets it.
    pay_ = &block.add_button({.look = kWideButton, .at = {kPayLeft, 140}, .on_click = [this] { left_click(); }});
}

void planet_page_amulet_buy::add_advert_layout() {
    Screen& page = add_layer();
    caption_ = &add_page_frame(page, {}, [this] { cross_button_click(); }).caption;
    picture_ = &page.add_image({}, {20, 86});
    bonus = &page.add_text({.box = {82, 84, 246, 64}, .size = 13, .align = Align::Left});
    add_full_price(page.add({22, 148}));
    add_offer(page.add({330, 88}));
}

void planet_page_amulet_buy::add_full_price(Screen& block) {
    block.add_image("normal_price_bg");
    block.add_text({.box = {20, 6, 250, 23}, .text = Text::PriceWithoutDiscount});
    price_ = PriceLines::add_to(block, 29, 62);
    block.add_button({
        .look = kWideButton,
        .at = {kPayLeft, 155},
        .label = Text::PayNormalPrice,
        .on_click = [this] { left_click(); },
    });
}

void planet_page_amulet_buy::add_offer(Screen& block) {
    block.add_image("bonus_price_bg_h280");
    block.add_text({.box = {20, 14, 250, 42}, .text = Text::BonusPrice, .size = 26});
    offer_ = PriceLines::add_to(block, 64, 68);
    block.add_button({
        .look = kLitWideButton,
        .at = {kPayLeft, 206},
        .label = "+ " + text(Text::PayDiscountPrice),
        .on_click = [this] { right_click(); },
    });
}

void planet_page_amulet_buy::open(Altar altar) {
    altar_prices::nomer_planet = altar;
    reset();
    show();
}

// Needs the fields that InitScreen() fills in. The altars page also calls this at intervals while
// the dialog is open, so it must stay harmless to repeat.
void planet_page_amulet_buy::reset() {
    using altar_looks::Size;
    const Altar altar = shown_altar();
    caption_->set_text(altar_looks::name(altar) + ". " + altar_looks::level_line(altar));
    // With an offer, the present and the next effect share a line, joined by ". "; without one,
    // each has its own.
    bonus->set_text(altar_looks::description(altar) + "\r" + altar_looks::effect_now(altar) + (offer_ ? ". " : " \r") +
                    altar_looks::effect_next(altar));
    picture_->new_preload_texture(altar_looks::picture(altar, offer_ ? Size::Thumbnail : Size::Full));
    price_.show(altar_prices::price(altar));
    if (offer_) {
        offer_->show(altar_prices::offer(altar));
    } else {
        pay_->set_label(altar_looks::raise_label(altar));
    }
}

// A refused payment leaves the dialog open and shakes just the lines that are short.
void planet_page_amulet_buy::left_click() {
    if (altar_prices::pay(shown_altar())) return finish();
    price_.shake_short(altar_prices::price(shown_altar()));
}

void planet_page_amulet_buy::right_click() {
    if (!altar_prices::accept_offer(shown_altar())) return offer_->shake_short(altar_prices::offer(shown_altar()));

    Main::show_rekl = 1;
    // Mode 1 gives the reward without an advert. Otherwise the dialog stays open and the reward
    // has to come in through get_reward(); when no advert can be shown, `wait_plz` is set instead.
    if (Main::vip_ad_mode == 1) {
        get_reward();
    } else if (Main::can_i_show_ads()) {
        Main::show_adver(AdvertType::Rewarded, Placement::AltarDiscount);
    } else {
        main_param::wait_plz = 1;
    }
}

void planet_page_amulet_buy::get_reward() {
    altar_prices::get_reward();
    finish();
}

// Also runs on a press on the veil. `on_raised_` is not called, as nothing was raised.
void planet_page_amulet_buy::cross_button_click() {
    hide();
    Main::ask_for_interstitial();
}

void planet_page_amulet_buy::finish() {
    hide();
    on_raised_();
}
