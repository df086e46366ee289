#include "screens/sell/scr4_sprite.h"

#include "core/adverts.h"
#include "model/market/l_scr_4.h"
#include "screens/sell/scr4_spr_zone.h"

namespace {

constexpr Rect kCounter{35, 56, 570, 245};
/// The cards do not lie in the middle of the grid's view, so the view is a little left of the counter.
constexpr Point kGridPlace{kCounter.x - 3, kCounter.y + 5};
constexpr double kButtonStep = 192;

constexpr Point button_place(int column) {
    return {kCounter.x + kButtonStep * column, 307};
}

void click_button_1() {
    L_scr_4::sell_all();
    Main::ask_for_interstitial();
}

}  // namespace

void scr4_sprite::InitScreen() {
    add_image("fon3_4", {kPage.x, kPage.y});
    add_tint(kCounter, colors::kWhite, 0.3);
    zone = &add<scr4_spr_zone>(kGridPlace);
    // The cards slide out of sight under these.
    add_image("awning", {kCounter.x - 10, 37});
    add_image_in("rail_bottom", {kPage.x + 9, 292, kPage.width - 18, 14});
    add_buttons();
    light_switches();
}

void scr4_sprite::add_buttons() {
    add_button({.look = kWideButton,
                .at = button_place(0),
                .label = Text::SellAll,
                .label_size = 20,
                .on_click = click_button_1});
    button2 = add_switch(button_place(1), Text::AutoSellAtGoodPrice, [this] { click_button_2(); });
    button3 = add_switch(button_place(2), Text::AutoSellAtAnyPrice, [this] { click_button_3(); });
}

scr4_sprite::Switch scr4_sprite::add_switch(Point at, Text label, const Action& flip) {
    return {
        .plain = &add_button({.look = kWideButton, .at = at, .label = label, .on_click = flip}),
        .lit = &add_button({.look = kLitWideButton, .at = at, .label = label, .on_click = flip}),
    };
}

void scr4_sprite::click_button_2() {
    L_scr_4::toggle_best_price();
    light_switches();
}

void scr4_sprite::click_button_3() {
    L_scr_4::toggle_any_price();
    light_switches();
}

void scr4_sprite::Switch::light(bool on) const {
    plain->set_visible(!on);
    lit->set_visible(on);
}

void scr4_sprite::light_switches() {
    button2.light(L_scr_4::auto_sell_best_prise == 1);
    button3.light(L_scr_4::auto_sell_any_prise == 1);
}

void scr4_sprite::enterframe() {
    if (layout_.due()) zone->repos();
    zone->ef();
    light_switches();
}

void scr4_sprite::prest_res() {
    zone->scroll_to(0);
}
