/*
 * Draws one tile and decides what its lower button means. The tile stores no price or ownership:
 * Draw_screen() asks for them afresh, so it can be repeated at will once InitScreen() has made the
 * parts. A press goes to the store page for the sibling game, to a change of background for a
 * mine, or through on_wanted_ to the shop window, which checks the coins and asks for
 * confirmation.
 */
#include "screens/special_shop/rm_zone_item.h"

#include <optional>

#include "core/main_param.h"
#include "core/settings.h"
#include "runtime/device.h"
#include "screens/common/pictures.h"
#include "screens/common/scene.h"
#include "screens/common/trim.h"
#include "screens/special_shop/details_fon_screen.h"

namespace {

constexpr Rect kTile{0, 0, 210, 240};
constexpr double kBorder = 5;
constexpr double kPictureTop = 28;
constexpr double kButtonLeft = 27;
constexpr int kButtonLabelSize = 18;
/// The second shelf has no prices of its own yet.
constexpr int kPlaceholderPrice = 1000;

bool is_owned(Goods goods) {
    return real_market_l::is_owned(goods.zone, goods.nomer);
}

bool is_sibling_installed() {
    return main_param::xorv_install == main_param::Sibling::Installed;
}

bool is_in_use(Goods goods) {
    if (goods.zone != Shelf::Upgrades) return real_market_l::selected_items_background == goods.nomer;
    // An upgrade counts as in use as soon as it is owned, with no selecting.
    return goods.is_sibling_game() ? is_sibling_installed() : is_owned(goods);
}

/// What the button says in place of a price.
std::optional<Text> state_label(Goods goods) {
    // Tested first because this tile is numbered one past the shelf's last upgrade, so the
    // ownership question below is kept for the numbered goods.
    if (goods.is_sibling_game()) return is_sibling_installed() ? Text::Installed : Text::InstallNow;
    if (!is_owned(goods)) return std::nullopt;
    return goods.zone == Shelf::Location ? Text::SelectBackground : Text::AlreadyOwned;
}

std::string price_label(Goods goods) {
    return std::to_string(goods.zone == Shelf::Bonuses ? kPlaceholderPrice
                                                       : real_market_l::price(goods.zone, goods.nomer));
}

void open_siblings_store_page() {
    runtime::device().services().open_url(std::string(settings::kStoreUrl) + "?id=" + main_param::kSiblingPackage +
                                          "&referrer=utm_source%3Dplov_xpromo");
}

}  // namespace

void rm_zone_item::InitScreen() {
    add_frame({.box = kTile, .border = 5, .fill = colors::kCream, .outline = colors::kDarkTimber});
    add_picture();
    add_card_trim(*this, kTile);
    add_buttons();
    // The lower button was made without a label and gets its first one here.
    Draw_screen();
}

void rm_zone_item::add_picture() {
    add_tint({1, 1, 208, kPictureTop}, colors::kDarkTimber, 1);
    add_image(goods_.picture(), {kBorder + goods_.picture_indent(), kPictureTop});
    add_text({.box = {kBorder, 2, Goods::kPictureWidth, 25}, .text = goods_.caption(), .color = colors::kWhite});
    selected_img = &add_image("buy_new_kirka_card_button_in_use", {162, 32});
}

void rm_zone_item::add_buttons() {
    add_button({
        .look = kGreenButton,
        .at = {kButtonLeft, 151},
        .label = Text::Details,
        .label_size = kButtonLabelSize,
        .on_click = [this] { details_info_scr(); },
    });
    but_2 = &add_button({
        .look = kGreenButton,
        .at = {kButtonLeft, 193},
        .label_size = kButtonLabelSize,
        .on_click = [this] { ckicl_buy(); },
    });
    money_img = &but_2->add_image("coins_25", {106, 5});
}

void rm_zone_item::Draw_screen() {
    const std::optional<Text> state = state_label(goods_);
    // The price is looked up only when there is no state, so the sibling tile, which always has
    // one, never asks for it.
    but_2->set_label(state ? Wording(*state) : Wording(price_label(goods_)));
    money_img->set_visible(!state);
    selected_img->set_visible(is_in_use(goods_));
}

void rm_zone_item::ckicl_buy() {
    if (goods_.is_sibling_game()) {
        open_siblings_store_page();
    } else if (goods_.zone == Shelf::Location && real_market_l::select_background(goods_.nomer)) {
        // Reached only if select_background() returned true; otherwise the chain goes on to the
        // purchase test. Only this tile is redrawn at once, and the one that loses its mark
        // follows at the shop's next ef().
        scene::te2->new_preload_texture(pictures::mine(goods_.nomer));
        Draw_screen();
    } else if (real_market_l::is_for_sale(goods_.zone, goods_.nomer) && !is_owned(goods_)) {
        on_wanted_(goods_);
    }
}

void rm_zone_item::details_info_scr() const {
    scene::details_info_real_market->ask_about(goods_);
}
