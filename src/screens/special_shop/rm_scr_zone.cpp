/*
 * Fills a draggable row with the tiles of one shelf and places them from the scroll offset. How
 * many there are depends on the shelf, and each tile gets its own copy of the callback for a
 * wanted purchase.
 */
#include "screens/special_shop/rm_scr_zone.h"

#include "core/q.h"
#include "core/shell.h"

namespace {

constexpr int kTileStep = 225;
constexpr int kMargin = 10;
constexpr int kPackCount = 8;

double tint_of(Shelf shelf) {
    if (shelf == Shelf::Upgrades) return 0.311;
    return shelf == Shelf::Bonuses ? 0.211 : 0.11;
}

int count_of_objects(Shelf shelf) {
    if (shelf == Shelf::Bonuses) return kPackCount;
    const bool recommends_sibling = shelf == Shelf::Upgrades && Main::it_apple == 0;
    // Tiles count from 0, so the extra one gets the number kGoodsPerShelf, which is what
    // Goods::is_sibling_game() tests for.
    return real_market_l::kGoodsPerShelf + (recommends_sibling ? 1 : 0);
}

}  // namespace

rm_scr_zone::rm_scr_zone(Shelf shelf, rm_zone_item::OnWanted on_wanted)
    : DragList({.axis = Axis::Across, .width = 600, .height = 250, .tint = tint_of(shelf)}),
      shelf_(shelf),
      on_wanted_(std::move(on_wanted)) {}

void rm_scr_zone::add_rows() {
    const int count = count_of_objects(shelf_);
    for (int tile = 0; tile < count; ++tile)
        array_of_items.push_back(&add<rm_zone_item>({0, 5}, Goods{shelf_, tile}, on_wanted_));
    // For the 8 packs this is 225 * 8 + 10 = 1810 units, against a view of 600.
    content_size = kTileStep * count + kMargin;
}

void rm_scr_zone::repos() {
    // Stepping in pixels keeps the gaps equal at every scale.
    int left = q::r(kMargin) + q::r(pos);
    for (rm_zone_item* tile : array_of_items) {
        tile->set_x(left);
        left += q::r(kTileStep);
    }
}

void rm_scr_zone::Draw_screen() {
    for (rm_zone_item* tile : array_of_items) tile->Draw_screen();
}
