/*
 * Maps a shelf and a number to a picture name, an indent and wording; the shelf picks the source
 * and the number the entry in it.
 */
#include "screens/special_shop/goods.h"

#include "screens/common/pictures.h"

std::string Goods::picture() const {
    if (zone == Shelf::Upgrades) return pictures::numbered("upd_", nomer);
    return zone == Shelf::Location ? pictures::mine(nomer) + "_mini" : "fon_main_mini";
}

double Goods::picture_indent() const {
    constexpr double kSquareWidth = 120;
    // A square picture is 120 wide in a room of 200, so it starts 40 in; the others start at 0.
    const bool square = zone == Shelf::Upgrades && (nomer <= static_cast<int>(Item::ToolBox) || is_sibling_game());
    return square ? (kPictureWidth - kSquareWidth) / 2 : 0;
}

Text Goods::caption() const {
    if (zone == Shelf::Upgrades) return texts::item_name(nomer);
    return zone == Shelf::Location ? texts::background_name(nomer) : texts::pack_name(nomer);
}

Text Goods::details() const {
    return zone == Shelf::Location ? texts::background_details(nomer) : texts::item_details(nomer);
}
