/*
 * Keeps a row for every pickaxe but shows only revealed ones that are in view. redraw refreshes
 * the rows' contents and then calls repos, which places them by the current offset.
 */
#include "screens/runes/insertion/kirka_planet_zone.h"

#include "model/pickaxes/kirka.h"

namespace {

constexpr double kRowX = 15;
constexpr int kRowStep = 120;

}  // namespace

void kirka_planet_zone::add_rows() {
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) {
        kirk_it_array[pickaxe] = &add<kirka_planet_item>({}, pickaxe, *this, handlers_);
    }
}

void kirka_planet_zone::redraw() {
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) kirk_it_array[pickaxe]->redraw();
    repos();
}

void kirka_planet_zone::repos() {
    content_size = kRowStep * Kirka::highest_revealed() - 1;
    // Clamped before the rows are placed, since their places depend on pos.
    clamp_offset();
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) {
        const double y = (pickaxe - 1) * kRowStep + pos;
        kirk_it_array[pickaxe]->place({kRowX, y});
        // A row just above the view is hidden: with pos at -240, pickaxe 2 lies at -120 and is
        // hidden, while pickaxe 3 lies at 0.
        kirk_it_array[pickaxe]->set_visible(Kirka::is_revealed(pickaxe) && y > -kRowStep && y < view_size());
    }
}

void kirka_planet_zone::ef() {
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) kirk_it_array[pickaxe]->ef();
}
