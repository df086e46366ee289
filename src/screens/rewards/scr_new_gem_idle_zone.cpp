/*
 * Packs the tiles that have an amount into rows, metals first and the essences last. reinit makes
 * the tiles reread their amounts before anything else, because columns and repos go by which tiles
 * are visible. It then returns to the top and picks the view's height.
 */
#include "screens/rewards/scr_new_gem_idle_zone.h"

#include <algorithm>
#include <cmath>

#include "runtime/arithmetic.h"
#include "screens/rewards/scr_new_gem_idle_item.h"

namespace {

constexpr int kMostColumns = 5;
constexpr int kColumnStep = 122;
constexpr int kRowStep = 45;
constexpr int kGap = 5;
constexpr int kViewHeight = 5 * kRowStep - kGap;
/// Cuts through the last row in view, which tells the player that there are more.
constexpr int kScrollingViewHeight = kViewHeight - 14;

}  // namespace

scr_new_gem_idle_zone::scr_new_gem_idle_zone()
    : DragList({.width = kMostColumns * kColumnStep - kGap, .height = kViewHeight}) {}

void scr_new_gem_idle_zone::add_rows() {
    for (int number = 1; number <= scr_new_gem_idle_item::kEssences; ++number)
        gem_array.push_back(&add<scr_new_gem_idle_item>({}, number));
}

void scr_new_gem_idle_zone::reinit() {
    for (scr_new_gem_idle_item* tile : gem_array) tile->Draw_screen();
    scroll_to(0);
    // Five rows measure 220 and fit exactly. A sixth makes the content 265, so the view shrinks to
    // 206.
    set_view_height(content_size > kViewHeight ? kScrollingViewHeight : kViewHeight);
}

// The essences' tile, last in the array, is left out of the count. Four metals give 2 + 1 = 3
// columns, and sixteen or more give five. No metals still give one, so repos never divides by
// zero.
int scr_new_gem_idle_zone::columns() const {
    const auto metals =
        std::count_if(gem_array.begin(), gem_array.end() - 1, [](const auto* tile) { return tile->visible(); });
    return std::min(runtime::to_int(std::sqrt(metals)) + 1, kMostColumns);
}

void scr_new_gem_idle_zone::repos() {
    const int across = columns();
    const int left = (kMostColumns - across) * kColumnStep / 2;
    int slot = 0;
    for (scr_new_gem_idle_item* tile : gem_array) {
        if (!tile->visible()) continue;
        const int top = slot / across * kRowStep;
        tile->place({static_cast<double>(left + slot % across * kColumnStep), static_cast<double>(top + pos)});
        content_size = top + kRowStep - kGap;
        ++slot;
    }
}
