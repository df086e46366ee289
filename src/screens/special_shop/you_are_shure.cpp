/*
 * Keeps the goods given to open() until the player answers. A yes hides the popup and then
 * finishes the purchase of those goods; a cancel only hides it, and the next open() replaces them.
 */
#include "screens/special_shop/you_are_shure.h"

void you_are_shure::InitScreen() {
    add_veil();
    Screen& panel = add_panel();
    panel.add_text({.box = {24, 26, 252, 126}, .text = Text::ConfirmPurchaseQuestion, .size = 22});
    panel.add_button({
        .look = kSmallButton,
        .at = {105, 164},
        .label = Text::ConfirmPurchase,
        .on_click = [this] { buy_more_click(); },
    });
    add_foot_button(panel, Text::CancelPurchase, [this] { click_ok(); });
}

void you_are_shure::open(Goods goods) {
    goods_ = goods;
    show();
}

void you_are_shure::buy_more_click() {
    hide();
    real_market_l::finish_buy(goods_.zone, goods_.nomer);
}
