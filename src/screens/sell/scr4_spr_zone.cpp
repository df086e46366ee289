#include "screens/sell/scr4_spr_zone.h"

#include <algorithm>
#include <cmath>

#include "model/metals/show_res.h"
#include "runtime/arithmetic.h"
#include "screens/sell/scr4_gem_sprite.h"

namespace {

constexpr int kColumns = 5;
constexpr double kFirstColumnX = 16;
constexpr double kColumnStep = 110;
constexpr int kRowStep = 135;
constexpr int kGap = 5;

struct Cell {
    int column;
    int row;
};

/// The metals that the lists skip get rows above the first.
Cell cell_of(int metal) {
    const int slot = metal - 1 - show_res::minimum_gem;
    const int row = runtime::to_int(std::floor(static_cast<double>(slot) / kColumns));
    return {slot - row * kColumns, row};
}

}  // namespace

scr4_spr_zone::scr4_spr_zone() : DragList({.width = 570, .height = 235}) {}

void scr4_spr_zone::add_rows() {
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        array_kard[metal] = &add_hidden<scr4_gem_sprite>({}, metal, *this);
    }
}

void scr4_spr_zone::repos() {
    show_res::get_minimum_gem();
    const int last_metal = std::max(1, show_res::highest_discovered());
    content_size = kRowStep * (cell_of(last_metal).row + 1) - kGap;
    // A grid that fits its view cannot be dragged, so it must not stay scrolled out of sight.
    if (end_offset() >= 0) pos = 0;

    for (int metal = 1; metal <= kMetalCount; ++metal) {
        const Cell cell = cell_of(metal);
        const double y = kRowStep * cell.row + pos;
        array_kard[metal]->place({kFirstColumnX + kColumnStep * cell.column, y});
    }
}

void scr4_spr_zone::ef() {
    for (int metal = 1; metal <= kMetalCount; ++metal) array_kard[metal]->ef();
}
