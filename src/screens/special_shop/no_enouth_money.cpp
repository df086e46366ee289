/*
 * Lays out a panel with two ways out: the green button hides the popup and then runs the callback
 * given at construction, while the foot button only hides it.
 */
#include "screens/special_shop/no_enouth_money.h"

void no_enouth_money::InitScreen() {
    add_veil();
    Screen& panel = add_panel();
    panel.add_text({.box = {24, 26, 252, 126}, .text = Text::NotEnoughCoins, .size = 22});
    panel.add_button(
        {.look = kGreenButton, .at = {72, 160}, .label = Text::GetCoins, .on_click = [this] { buy_more_click(); }});
    add_foot_button(panel, kOk, [this] { click_ok(); });
}

void no_enouth_money::buy_more_click() {
    hide();
    on_get_coins_();
}
