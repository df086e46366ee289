/*
 * Lays a page over a veil of 0.8 opacity, with one tile whose button asks for a rewarded advert
 * under the PremiumCoins placement. The click handler neither adds coins nor hides the popup.
 */
#include "screens/special_shop/rm_add_coins.h"

#include "core/adverts.h"
#include "screens/common/page_frame.h"

namespace {

constexpr double kVeilOpacity = 0.8;

void but_1_click() {
    Main::show_adver(AdvertType::Rewarded, Placement::PremiumCoins);
}

}  // namespace

void rm_add_coins::InitScreen() {
    add_veil({}, kVeilOpacity);
    Screen& page = add_layer();
    add_page_frame(page, Text::GetCoinsTitle, [this] { hide(); });
    add_free_coins(page.add({175, 115}));
}

void rm_add_coins::add_free_coins(Screen& tile) {
    tile.add_image("normal_price_bg");
    tile.add_button({.look = {"award0"}, .at = {85, 28}, .on_click = but_1_click});
    tile.add_text({.box = {20, 156, 250, 42}, .text = Text::FreeCoins, .size = 28});
}
