#pragma once

#include "screens/common/screen.h"

class BonusMetalsOffer;
class FloatingFinds;

/// The mine tab, where the player digs by tapping the mine or the Dig button. It also holds the ways to the pickaxe
/// shop, the 12-hour gift, how-to-play and the prestige reset.
class scr1_sprite final : public Screen {
public:
    /// For every active frame, shown or not.
    void ef();
    void show_gift_button();
    /// Writes the time until the next gift on its button.
    void check_bonus12_time();

    /// Shows the bonus metals that the offer, or its advert, has earned.
    static void get_bonuses();
    BonusMetalsOffer& offer() { return *offer_; }

private:
    void InitScreen() override;
    void add_dig_areas();
    void add_shop_and_gift();
    void add_shortcuts();
    void f_dig();

    LabelledButton* bonus_button_time_12h = nullptr;
    runtime::TextField* text_timer = nullptr;
    FloatingFinds* finds_ = nullptr;
    BonusMetalsOffer* offer_ = nullptr;
};

namespace Main {

/// Raises the mine tab's offer of bonus metals if the advert service has an advert for it.
void get_posible_ads_for_bonus_gems();

}  // namespace Main
