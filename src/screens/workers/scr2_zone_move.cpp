/*
 * Spreads a fixed set of rows over a list that may be longer and keeps those in view up to date.
 * repos works out each row's place and entry from pos, lets ef_fast redraw the rows in view, and
 * then tells the owner through on_layout_. Finds and progress go straight to the rows as the last
 * repos left them.
 */
#include "screens/workers/scr2_zone_move.h"

#include "core/q.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/workers/l_scr_2.h"
#include "screens/common/scene.h"
#include "screens/pickaxes/buy_new_kirka_sprite.h"
#include "screens/workers/people_sprite.h"

namespace {

constexpr int kRowStep = 60;
constexpr int kRowIndent = 5;

/// A stretch of the view, in design units, that a row's top may lie strictly within.
struct Band {
    int top;
    int bottom;

    bool holds(const people_sprite& row) const {
        return row.visible() && row.y() > q::r(top) && row.y() < q::r(bottom);
    }
};

// At exactly -60 a row has just left the view, which is why the limits themselves are excluded.
constexpr Band kRowsInView{-kRowStep, 270};
constexpr Band kBarsInView{-30, 240};

}  // namespace

scr2_zone_move::scr2_zone_move(Action on_layout)
    : DragList({.width = 435, .height = 266, .hit_width = 425}), on_layout_(std::move(on_layout)) {}

void scr2_zone_move::add_rows() {
    for (people_sprite*& row : peoples_array_sprite)
        row = &add_hidden<people_sprite>({}, [this](int worker) { open_pickaxe_shop(worker); });
}

void scr2_zone_move::repos() {
    constexpr int kRing = kRowCount * kRowStep;
    const int item_rows = real_market_l::count_workers_item();
    const int rows = item_rows + L_scr_2::open_people;

    for (int slot = 0; slot < kRowCount; ++slot) {
        // Wraps each slot into the range from -60 to 659. With pos at -90, slot 0 gives -30, wraps
        // to 690 and lands at 630 as entry 12, while slot 1 lands at -30 as entry 1. The ring is
        // added once more because % keeps the sign of a negative number.
        const int top = (((slot + 1) * kRowStep + pos) % kRing + kRing) % kRing - kRowStep;
        const int index = (top - pos) / kRowStep;
        people_sprite& row = *peoples_array_sprite[slot];
        row.set_visible(index >= 0 && index < rows);
        row.place({kRowIndent, static_cast<double>(top)});
        // Items come first: with two of them, entries 0 and 1 become -2 and -1, and entry 2 is
        // worker 0.
        row.nomer = index - item_rows;
    }
    content_size = rows * kRowStep;
    ef_fast();
    on_layout_();
}

void scr2_zone_move::ef_fast() {
    const bool redraw = in_sight();
    for (people_sprite* row : peoples_array_sprite) {
        if (!kRowsInView.holds(*row)) continue;
        // Done even while the list is out of sight; only the redrawing waits for that.
        if (row->is_worker()) L_scr_2::raise_to_start_pickaxe(row->nomer);
        if (redraw) row->enterf();
    }
}

void scr2_zone_move::show_find(int worker, int metal, bool critical) {
    if (!in_sight()) return;
    for (people_sprite* row : peoples_array_sprite) {
        if (row->nomer == worker && kRowsInView.holds(*row)) row->animation_gem(metal, critical);
    }
}

void scr2_zone_move::show_progres_all_worker_dig() {
    if (!in_sight()) return;
    for (people_sprite* row : peoples_array_sprite) {
        if (kBarsInView.holds(*row)) row->show_progres_this_worker_dig();
    }
}

void scr2_zone_move::open_pickaxe_shop(int worker) const {
    // Letting go of the list over an arrow after a drag must not open the shop.
    if (dragged()) return;
    Buy_new_kirka::open_for_worker(worker);
    scene::buy_new_kirka->Redraw();
}

bool scr2_zone_move::in_sight() const {
    return shown() && Buy_new_kirka::visible == 0;
}
