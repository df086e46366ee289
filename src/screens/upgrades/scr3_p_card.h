#pragma once

#include "model/prestige/l_card_p.h"
#include "screens/common/screen.h"

class UpgradeCard;

/// One prestige upgrade under its name: what it gives now and at the next level, and that level's price in crystals.
class scr3_p_card final : public Screen {
public:
    /// `on_purchase` runs after each press of the buy button, and is to refresh this card too.
    scr3_p_card(Card card, Action on_purchase) : nomer(card), on_purchase_(std::move(on_purchase)) {}

    void refresh_text();

private:
    void InitScreen() override;
    void button_click_up();

    Card nomer;
    Action on_purchase_;
    UpgradeCard* face_ = nullptr;
};
