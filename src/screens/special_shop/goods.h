#pragma once

#include <string>

#include "model/special_shop/real_market_l.h"
#include "texts/text.h"

/// One thing on a shelf of the special shop, and the picture and words that present it.
struct Goods {
    /// The room that a picture has on a tile. A narrower one stands in the middle of it.
    static constexpr int kPictureWidth = 200;

    Shelf zone = Shelf::Upgrades;
    int nomer = 0;

    /// Whether this is the tile that recommends Halvercrest. It stands after the last upgrade.
    bool is_sibling_game() const { return zone == Shelf::Upgrades && nomer == real_market_l::kGoodsPerShelf; }

    std::string picture() const;
    /// How far into its room the picture begins.
    double picture_indent() const;
    Text caption() const;
    /// Nothing on the second shelf has any.
    Text details() const;
};
