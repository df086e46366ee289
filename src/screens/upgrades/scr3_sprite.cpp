#include "screens/upgrades/scr3_sprite.h"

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
    add_mode_button(Batch::One, "x1");
    add_mode_button(Batch::Ten, "x10");
    but_act = &add_image("x10_button_active", place_of(L_scr_3::mode_button));
}

void scr3_sprite::add_mode_button(Batch mode, const char* label) {
    const Action choose = [this, mode] {
        L_scr_3::mode_button = mode;
        restart();
    };
    add_button({.look = kModeButton, .at = place_of(mode), .label = label, .on_click = choose});
}

void scr3_sprite::refresh() {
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
