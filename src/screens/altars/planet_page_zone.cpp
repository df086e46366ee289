/*
 * Lays the altars' cards out along a dragged strip and reports the offset of each layout to the
 * owner.
 */
#include "screens/altars/planet_page_zone.h"

#include <algorithm>

#include "screens/altars/planet_page_amulet_item.h"

namespace {

constexpr int kCardStep = 455;
constexpr int kMargin = 5;
/// How much of the strip shows before a card that stands in the middle.
constexpr int kLeadIn = 75;

}  // namespace

planet_page_zone::planet_page_zone(Callbacks callbacks)
    : DragList({.axis = Axis::Across, .width = 600, .height = 200}), callbacks_(std::move(callbacks)) {
    // 455 * 9 + 5 = 4100, the length that selection_travel() in planet_page_scr.cpp holds as
    // `kStripWidth`: change both together.
    content_size = kCardStep * kAltarCount + kMargin;
}

void planet_page_zone::add_rows() {
    for (int card = 0; card < kAltarCount; ++card) {
        const auto altar = static_cast<Altar>(card + 1);
        amul_array[card] = &add<planet_page_amulet_item>({}, altar, [this, altar] { callbacks_.on_raise(altar); });
    }
}

void planet_page_zone::repos() {
    // At offset -380, card 2 stands at 910 - 380 + 5 = 535.
    for (int card = 0; card < kAltarCount; ++card)
        amul_array[card]->place({static_cast<double>(kCardStep * card + pos + kMargin), kMargin});
    callbacks_.on_scroll(pos);
}

void planet_page_zone::reset() {
    for (planet_page_amulet_item* card : amul_array) card->refresh_text();
}

int planet_page_zone::offset_of(int card) const {
    // Card 1 gives 75 - 455 = -380. Card 0 would give 75, past the start, and is held at 0.
    return std::clamp(kLeadIn - kCardStep * card, end_offset(), 0);
}
