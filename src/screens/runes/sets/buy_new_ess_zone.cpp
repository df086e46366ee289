#include "screens/runes/sets/buy_new_ess_zone.h"

#include "screens/runes/sets/buy_new_ess_item.h"

namespace {

constexpr double kCardStep = 110;
constexpr int kContentWidth = 760;

}  // namespace

buy_new_ess_zone::buy_new_ess_zone(std::function<void(int)> on_choose)
    : DragList({.axis = Axis::Across, .width = 600, .height = 220}), on_choose_(std::move(on_choose)) {
    content_size = kContentWidth;
}

void buy_new_ess_zone::add_rows() {
    for (int set = 1; set <= rune_sets::number_sets; ++set)
        kard_array[set] = &add<buy_new_ess_item>({}, set, [this, set] { on_choose_(set); });
}

void buy_new_ess_zone::redraw() {
    for (int set = 1; set <= rune_sets::number_sets; ++set) kard_array[set]->redraw();
}

void buy_new_ess_zone::repos() {
    for (int set = 1; set <= rune_sets::number_sets; ++set) kard_array[set]->place(card_of(set));
}

Point buy_new_ess_zone::card_of(int set) const {
    return {pos + kCardStep * (set - 1), 0};
}

Point buy_new_ess_zone::pouch_of(int set) const {
    return card_of(set) + buy_new_ess_item::kPouch;
}
