#pragma once

#include "screens/common/screen.h"

class UpgradeCard;

/// The row of one metal on the upgrades page. It tells what the next purchase adds to the metal's yield and what it
/// costs, and shows only once the metal is discovered.
class scr3_card_sprite final : public Screen {
public:
    /// `on_purchase` runs after each press of the buy button.
    scr3_card_sprite(int metal, Action on_purchase) : nomer(metal), on_purchase_(std::move(on_purchase)) {}

    void refresh_text();
    /// Shows or hides the row and its button.
    void select_wind();

private:
    void InitScreen() override;
    void button_click_up();

    int nomer;
    Action on_purchase_;
    UpgradeCard* face_ = nullptr;
    /// As the row shows it.
    double price = 0;
};
