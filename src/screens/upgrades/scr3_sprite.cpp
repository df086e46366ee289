/*
 * Builds the yield page with its x1 and x10 switch. The chosen batch is kept in
 * L_scr_3::mode_button and not in the page, so the highlight is placed from it both at the start
 * and in refresh(). A mode button stores its batch before it calls restart(), because the rows
 * read their prices and gains again during that refresh.
 */
#include "screens/upgrades/scr3_sprite.h"

#include "model/metals/l_scr_3.h"
#include "screens/upgrades/scr3_sprite_gem_zone.h"

using L_scr_3::Batch;

namespace {

constexpr ButtonLook kModeButton{"x10_button", "x10_button_hover", "x10_button_pressed", 20};

Point place_of(Batch mode) {
    return {mode == Batch::One ? 466.0 : 531.0, 56};
}

}  // namespace

void scr3_sprite::InitScreen() {
    add_page(Side::Yield, Text::UpgradesTab, 106, 254);
    scr3_zone = &add<scr3_sprite_gem_zone>({kListLeft, 108}, static_cast<int>(kPanelRight - kListLeft));
    add_button({.look = kModeButton, .at = place_of(Batch::One), .label = "x1", .on_click = [this] { bt1_click(); }});
    add_button({.look = kModeButton, .at = place_of(Batch::Ten), .label = "x10", .on_click = [this] { bt10_click(); }});
    but_act = &add_image("x10_button_active", place_of(L_scr_3::mode_button));
}

void scr3_sprite::bt1_click() {
    L_scr_3::mode_button = Batch::One;
    restart();
}

void scr3_sprite::bt10_click() {
    L_scr_3::mode_button = Batch::Ten;
    restart();
}

void scr3_sprite::refresh() {
    // Both places have the same y, so moving x is enough.
    but_act->set_x(place_of(L_scr_3::mode_button).x);
    scr3_zone->refresh_texts();
}

void scr3_sprite::restart() {
    refresh();
    scr3_zone->scroll_to(0);
}

void scr3_sprite::ef() {
    scr3_zone->ef();
}

void scr3_sprite::select_wind() {
    scr3_zone->select_wind();
}
