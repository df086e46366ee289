#pragma once

#include "screens/common/screen.h"

class OfferButton;

/// One set in the shop: a pouch with as many stars as the set's number, its price, and a Buy button that is red
/// while crystals are short.
class buy_new_ess_item final : public Screen {
public:
    static constexpr Point kPouch{3, 3};

    buy_new_ess_item(int set, Action on_buy) : nomer(set), button_click(std::move(on_buy)) {}

    void redraw();

private:
    void InitScreen() override;
    void add_pouch();
    void add_price();
    void add_buy_button();

    int nomer;
    Action button_click;
    OfferButton* buy_ = nullptr;
};
