#pragma once

#include <array>

#include "support/player.h"

/// Where a player of the late game spends time, and the deepest stack of windows, for measuring what each costs.
/// Each is opened from the mine tab, and left for it again.
struct View {
    const char* name;
    void (*open)(Player&);
    void (*leave)(Player&) = [](Player& player) { player.open_tab(Tab::Mine); };
};

namespace views {

inline void open_shop(Player& player) {
    player.tap(player.picture("kirka_70"));
}

inline void press_cross(Player& player) {
    player.tap(player.picture(kCross.up));
}

inline void press_ok(Player& player) {
    player.tap(player.label(kOk));
}

/// The rune picker over the pickaxe's information over the shop, each on a veil of its own.
inline void open_picker(Player& player) {
    open_shop(player);
    player.tap(player.picture("ess0"));
    player.tap(player.label(Text::GoToRuneSelection));
}

inline void leave_picker(Player& player) {
    press_cross(player);
    press_ok(player);
    press_cross(player);
}

}  // namespace views

inline const std::array<View, 8> kViews{{
    {"mine", [](Player&) {}},
    {"workers", [](Player& player) { player.open_tab(Tab::Workers); }},
    {"upgrades", [](Player& player) { player.open_tab(Tab::Upgrades); }},
    {"sell", [](Player& player) { player.open_tab(Tab::Sell); }},
    {"runes", [](Player& player) { player.open_tab(Tab::Runes); }},
    {"pickaxe_shop", views::open_shop, views::press_cross},
    {"rune_picker", views::open_picker, views::leave_picker},
    {"gift", [](Player& player) { player.tap(player.picture("bonus_button_scr1")); }, views::press_ok},
}};
