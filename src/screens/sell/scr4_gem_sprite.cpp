#include "screens/sell/scr4_gem_sprite.h"

#include "model/market/l_scr_4.h"
#include "model/metals/show_res.h"
#include "model/metals/total_res.h"
#include "screens/common/amount_label.h"
#include "screens/common/drag_list.h"
#include "screens/common/pictures.h"

namespace {

constexpr Color kMoneyGreen = 0x146B28;

}  // namespace

void scr4_gem_sprite::InitScreen() {
    add_image("card_gem_scr4");
    add_image_in(pictures::metal(nomer), {30, 4, 45, 45});
    count = &keep<AmountLabel>(add_text({.box = {6, 45, 93, 24}, .size = 17}));
    price = &keep<AmountLabel>(add_text({.box = {6, 67, 93, 20}, .size = 14, .color = kMoneyGreen}), "$");
    const Action click_sell_cick = grid_.guarded([this] { click_sell(); });
    add_button(
        {.look = kSmallButton, .at = {7, 89}, .label = Text::Sell, .label_size = 16, .on_click = click_sell_cick});
}

void scr4_gem_sprite::click_sell() const {
    L_scr_4::sell(nomer);
}

void scr4_gem_sprite::ef() {
    set_visible(show_res::is_discovered(nomer));
    if (!visible()) return;
    count->show(total_res::gem_array[nomer]);
    price->show(L_scr_4::array_price_all_gem_now[nomer]);
}
