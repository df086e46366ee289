/*
 * Photographs the special shop: its shelves in a rich late game, and a purchase in a poor early
 * one. The shop is opened by a direct call and then worked by taps, except for the bonus shelf,
 * which is shown through the reference to the shop.
 */
#include "core/main_param.h"
#include "gallery.h"
#include "screens/common/scene.h"
#include "screens/game_main.h"
#include "screens/special_shop/real_market_scr.h"

namespace {

/// Shoots the shelf from end to end, and the details of one tile in each view.
void browse(gallery::Visitor& visitor, const std::string& name) {
    // Four views give eight pictures, from name-1 and name-1-details to name-4-details. Index 1
    // needs at least two tiles with details in sight, and the details are closed before the shelf
    // is pulled on.
    for (int view = 1; view <= 4; ++view) {
        visitor.shoot(name + "-" + std::to_string(view));
        visitor.tap(visitor.label(Text::Details, 1));
        visitor.shoot(name + "-" + std::to_string(view) + "-details");
        visitor.tap(visitor.label(kOk));
        visitor.drag({550, 200}, {-450, 0});
    }
}

void shelves(gallery::Visitor& visitor) {
    visitor.play([] {
        games::late();
        real_market_l::real_money_count = 1'234'567;
    });
    Real_market_scr& shop = Main::game->show_special_shop();
    browse(visitor, "special-shop-upgrades");
    main_param::xorv_install = main_param::Sibling::Installed;
    // One frame lets the open shelf take up the changed install state before it is shot.
    visitor.frames(1);
    visitor.shoot("special-shop-installed");
    visitor.tap(visitor.label(Text::LocationTab));
    browse(visitor, "special-shop-location");
    shop.show_shelf(Shelf::Bonuses);
    visitor.shoot("special-shop-packs");
}

void purchase(gallery::Visitor& visitor) {
    visitor.play([] {
        games::early();
        // Enough for the item at 100 but not for the one at 250, either before the first purchase
        // or with the 20 left after it.
        real_market_l::real_money_count = 120;
    });
    Main::game->show_special_shop();
    visitor.shoot("special-shop-early");
    // The items are found by the price written on them, so a changed price breaks this tour.
    visitor.tap(visitor.label("100"));
    visitor.shoot("special-shop-confirm");
    visitor.tap(visitor.label(Text::ConfirmPurchase));
    visitor.tap(visitor.label("250"));
    visitor.shoot("special-shop-too-few-coins");
    visitor.tap(visitor.label(Text::GetCoins));
    visitor.shoot("special-shop-get-coins");
}

const gallery::Tours tours{{"special-shop-shelves", shelves}, {"special-shop-purchase", purchase}};

}  // namespace
