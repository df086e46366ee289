/*
 * Builds the shop window and routes what the player does in it. A tile hands its goods to offer(),
 * which opens either the confirming popup or the one about too few coins; the latter leads on to
 * the popup for getting coins, as does the green button in the header. No purchase is made here.
 * The shelves are all built at the start, and show_shelf() only switches which is visible. The
 * balance and the tiles are redrawn from real_market_l by ef(), so a purchase shows at its next
 * call.
 */
#include "screens/special_shop/real_market_scr.h"

#include "screens/common/trim.h"
#include "screens/special_shop/no_enouth_money.h"
#include "screens/special_shop/rm_add_coins.h"
#include "screens/special_shop/rm_scr_zone.h"
#include "screens/special_shop/you_are_shure.h"

namespace {

void add_backing(Screen& layer) {
    constexpr Rect kWindow{0, 0, 630, 400};
    layer.add_frame({.box = kWindow, .border = 5, .fill = colors::kSand, .outline = colors::kDarkTimber});
    layer.add_tint({5, 5, 620, 56}, colors::kDarkTimber, 1);
    add_window_trim(layer, kWindow);
}

}  // namespace

void Real_market_scr::InitScreen() {
    add_veil();
    // In a layer of its own, the backing keeps taps from the veil.
    add_backing(add({}));
    add_header();
    add_shelves();
    add_tabs();
    add_popups();
    // This and ef() come last, as they walk shelves_ and write to balance_, which the steps above
    // fill in.
    show_shelf(Shelf::Upgrades);
    ef();
}

void Real_market_scr::add_header() {
    add_button({.look = kCross, .at = {-3, -3}, .on_click = [this] { cross_click(); }});
    add_text({
        .box = {52, 10, 215, 46},
        .text = Text::SpecialShop,
        .size = 26,
        .color = colors::kWhite,
        .align = Align::Left,
        .outlined = true,
    });
    balance_ = &add_text({.box = {268, 18, 156, 28}, .size = 18, .color = colors::kWhite, .align = Align::Right});
    add_image("coins_25", {427, 20});
    add_button({
        .look = kGreenButton,
        .at = {460, 15},
        .label = Text::GetCoins,
        .on_click = [this] { buy_more_money_click(); },
    });
}

void Real_market_scr::add_shelves() {
    for (const Shelf shelf : {Shelf::Upgrades, Shelf::Bonuses, Shelf::Location})
        shelves_[shelf] = &add<rm_scr_zone>({15, 72}, shelf, [this](Goods goods) { offer(goods); });
}

void Real_market_scr::add_tabs() {
    const auto add_tab = [this](double left, Text label, Shelf shelf) {
        add_button(
            {.look = kMenuButton, .at = {left, 335}, .label = label, .on_click = [this, shelf] { show_shelf(shelf); }});
    };
    add_tab(105, Text::UpgradesTab, Shelf::Upgrades);
    add_tab(325, Text::LocationTab, Shelf::Location);
}

void Real_market_scr::add_popups() {
    buy_more_coins_scr = &add_hidden<rm_add_coins>({});
    // The callback reads buy_more_coins_scr when it runs and not here, so the order of these
    // popups doesn't matter to it.
    not_money = &add_hidden<no_enouth_money>({}, [this] { buy_more_money_click(); });
    youareshure = &add_hidden<you_are_shure>({});
}

void Real_market_scr::show_shelf(Shelf shelf) {
    // Each zone but the match is hidden, so a shelf that isn't in shelves_ would leave the window
    // without tiles.
    for (const auto& [which, zone] : shelves_) zone->set_visible(which == shelf);
}

void Real_market_scr::ef() {
    for (const auto& [which, zone] : shelves_) zone->Draw_screen();
    balance_->set_text(text(Text::CoinBalance) + std::to_string(real_market_l::real_money_count));
}

void Real_market_scr::offer(Goods goods) {
    if (real_market_l::can_afford(goods.zone, goods.nomer)) {
        youareshure->open(goods);
    } else {
        not_money->show();
    }
}

void Real_market_scr::buy_more_money_click() {
    buy_more_coins_scr->show();
}

void Real_market_scr::cross_click() {
    set_visible(false);
}
