#pragma once

#include <array>

#include "support/player.h"

/// Where a player spends time, for measuring what each costs. Each can be opened from the one before it.
struct View {
    const char* name;
    void (*open)(Player&);
};

inline constexpr std::array<View, 6> kViews{{
    {"mine", [](Player& player) { player.open_tab(Tab::Mine); }},
    {"pickaxe_shop",
     [](Player& player) {
         player.open_tab(Tab::Mine);
         player.tap(player.picture("kirka_70"));
     }},
    {"workers",
     [](Player& player) {
         if (player.count_pictures(kCross.up) > 0) player.tap(player.picture(kCross.up));
         player.open_tab(Tab::Workers);
     }},
    {"upgrades", [](Player& player) { player.open_tab(Tab::Upgrades); }},
    {"sell", [](Player& player) { player.open_tab(Tab::Sell); }},
    {"runes", [](Player& player) { player.open_tab(Tab::Runes); }},
}};
