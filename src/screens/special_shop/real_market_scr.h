#pragma once

#include <map>

#include "screens/common/screen.h"
#include "screens/special_shop/goods.h"

class no_enouth_money;
class rm_add_coins;
class rm_scr_zone;
class you_are_shure;

/// The special shop's window, where premium coins buy lasting upgrades and other mines. Its two tabs each show a shelf
/// of tiles; a third shelf, of packs, has no tab yet.
class Real_market_scr final : public Screen {
public:
    void show_shelf(Shelf shelf);
    /// For every frame while the window is shown.
    void ef();

private:
    void InitScreen() override;
    void add_header();
    void add_shelves();
    void add_tabs();
    void add_popups();
    void offer(Goods goods);
    void buy_more_money_click();
    void cross_click();

    runtime::TextField* balance_ = nullptr;
    std::map<Shelf, rm_scr_zone*> shelves_;
    rm_add_coins* buy_more_coins_scr = nullptr;
    no_enouth_money* not_money = nullptr;
    you_are_shure* youareshure = nullptr;
};
