/*
 * Draws one metal's row with its stock and a tag that lights up when the market sells it. While
 * the shop is open, neither new amounts nor new sales reach the row. The style in
 * main_param::left_auto_sell decides whether the tag fades by its own timer or waits for
 * hide_auto_sell_label.
 */
#include "screens/mine/left_block_resurse_sprite.h"

#include "core/main_param.h"
#include "model/metals/total_res.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "runtime/display/tween.h"
#include "screens/common/amount_label.h"
#include "screens/common/pictures.h"

namespace {

/// The `main_param::left_auto_sell` in which the label fades by itself. In the other the market puts it out.
constexpr int kFadingStyle = 1;
constexpr double kLitSeconds = 2;
constexpr double kFadeSeconds = 0.1;

bool shop_is_open() {
    return Buy_new_kirka::visible == 1;
}

}  // namespace

void left_block_resurse_sprite::InitScreen() {
    add_image("card_res");
    add_image_in(pictures::metal(nomer), {7, 3, 44, 44});
    count_text =
        &keep<AmountLabel>(add_text({.box = {62, 13, 109, 32}, .text = "0", .size = 22, .align = Align::Right}));
    avto_sell_text = &add_hidden({94, 0});
    avto_sell_text->add_image("auto_sell_tag");
    avto_sell_text->add_text({.box = {2, -1, 74, 18}, .text = Text::AutoSell, .size = 12, .color = colors::kWhite});
}

void left_block_resurse_sprite::update_info() {
    if (!shop_is_open()) count_text->show(total_res::gem_array[nomer]);
}

void left_block_resurse_sprite::avto_sell_f() {
    if (shop_is_open()) return;
    avto_sell_text->set_visible(true);
    if (main_param::left_auto_sell != kFadingStyle) return;
    // A further sale may come while the tag is lit or fading. Stopping the old tween and restoring
    // the alpha gives it the full two seconds again.
    runtime::tween::stop(*avto_sell_text);
    avto_sell_text->set_alpha(1);
    runtime::tween::to(*avto_sell_text, kFadeSeconds, {.alpha = 0, .delay = kLitSeconds});
}

void left_block_resurse_sprite::hide_auto_sell_label() {
    // In the fading style the tag is left to its tween, since hiding it here would cut its time
    // short.
    if (main_param::left_auto_sell != kFadingStyle) avto_sell_text->set_visible(false);
}
