#pragma once

#include "screens/common/screen.h"

class Uni_scroll;
class buy_new_kirka_mobile_ad;
class buy_new_kirka_zone;

/// The window of the pickaxe shop, in which the player buys for themselves or for one worker. The root scene shows
/// it while `Buy_new_kirka::visible` is 1.
class buy_new_kirka_sprite final : public Screen {
public:
    /// Redraws the cards for the present buyer.
    void Redraw();
    /// For each frame while the shop is open.
    void ef();

private:
    /// The desktop layout recommends the mobile game once the cross has been used more often than this.
    static constexpr int kClosingsBetweenOffers = 10;

    void InitScreen() override;
    void add_scroll_bar();
    void follow_grid();
    void cross_click();

    buy_new_kirka_zone* zone = nullptr;
    /// These two exist only in the desktop layout.
    Uni_scroll* scroll_pickaxes = nullptr;
    buy_new_kirka_mobile_ad* show_ad = nullptr;
    int index_show_ad = kClosingsBetweenOffers;
};
