/*
 * Makes a hidden row for each metal and slides the whole column so that the first reachable one
 * stands at the scroll offset. A purchase in one row runs select_wind() on all, as the money has
 * changed for each.
 */
#include "screens/upgrades/scr3_sprite_gem_zone.h"

#include "model/metals/show_res.h"
#include "screens/upgrades/scr3_card_sprite.h"

namespace {

constexpr int kRowStep = 59;
constexpr int kRowIndent = 2;

int listed_height() {
    return kRowStep * (show_res::discovered_count() - show_res::minimum_gem);
}

}  // namespace

void scr3_sprite_gem_zone::add_rows() {
    for (int metal = 1; metal <= kMetalCount; ++metal)
        card_array.push_back(&add_hidden<scr3_card_sprite>({}, metal, [this] { select_wind(); }));
}

void scr3_sprite_gem_zone::repos() {
    // Comes before the height and the row offset, which both read minimum_gem.
    show_res::get_minimum_gem();
    content_size = listed_height();
    clamp_offset();

    // With a minimum_gem of 2, metal 1 starts 118 above pos, which puts metal 3 at pos.
    double top = pos - kRowStep * show_res::minimum_gem;
    for (scr3_card_sprite* row : card_array) {
        row->place({kRowIndent, top});
        top += kRowStep;
    }
}

void scr3_sprite_gem_zone::ef() {
    if (listed_height() != content_size) repos();
}

void scr3_sprite_gem_zone::refresh_texts() {
    for (scr3_card_sprite* row : card_array) row->refresh_text();
}

void scr3_sprite_gem_zone::select_wind() {
    for (scr3_card_sprite* row : card_array) row->select_wind();
}
