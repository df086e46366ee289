/*
 * Builds the face that upgrade rows share and switches it between on sale and complete. The
 * constructor makes all the parts, and set_texts() and set_complete() then only change them. The
 * price and the notice that everything is upgraded share one well; the faint arrow, the tick and
 * the button share one corner.
 */
#include "screens/upgrades/upgrade_card.h"

namespace {

constexpr Rect kEffect{68, 9, 218, 36};
constexpr Rect kPriceWell{296, 10, 92, 33};
constexpr double kPriceMargin = 4;
constexpr double kCurrencyWidth = 22;
constexpr Point kButtonPlace{394, 3};

}  // namespace

UpgradeCard::UpgradeCard(const Settings& settings) {
    add_image("card_upgrade_scr3_56_447");
    add_image(settings.picture, {5, 3});
    count_upgr = &add_text(
        {.box = {2, 35, 56, 19}, .size = 14, .color = colors::kWhite, .align = Align::Right, .outlined = true});
    effect_ = &add_text({.box = kEffect, .size = 18, .align = Align::Left});
    add_price(settings.currency);

    faint_arrow_ = &add_image("button_worker_unactive", kButtonPlace);
    faint_arrow_->g().set_alpha(0.25);
    tick_ = &add_image("buy_new_kirka_card_button_in_use", kButtonPlace + Point{5, 5});
    button_upgrade = &add_button({.look = kUpgradeArrow, .at = kButtonPlace, .on_click = settings.on_buy});
    // Comes last because it sets the visibility of parts made above; without it the tick and the
    // notice would start out together with the arrow and the price.
    set_complete(false);
}

void UpgradeCard::add_price(std::string_view currency) {
    price_ = &add({kPriceWell.x, kPriceWell.y});
    // Without a currency picture 88 of the well's 92 units are left and the text box is 86 wide.
    // With one, 70 are left, the text gets 68 and the picture starts at 71.
    const double width = kPriceWell.width - (currency.empty() ? kPriceMargin : kCurrencyWidth);
    text_price = &price_->add_text(
        {.box = {2, 4, width - 2, 25}, .size = 18, .color = colors::kDarkTimber, .align = Align::Right});
    if (!currency.empty()) price_->add_image(currency, {width + 1, 7});
    complete_text_ =
        &add_text({.box = kPriceWell, .text = Text::EverythingUpgraded, .size = 12, .color = colors::kDarkTimber});
}

void UpgradeCard::set_texts(const std::string& levels, const std::string& effect, const std::string& price) {
    count_upgr->set_text(levels);
    effect_->set_text(effect);
    text_price->set_text(price);
}

// Leaves button_upgrade alone, so scr3_p_card calls offer() after it.
void UpgradeCard::set_complete(bool complete) {
    faint_arrow_->set_visible(!complete);
    tick_->set_visible(complete);
    price_->set_visible(!complete);
    complete_text_->set_visible(complete);
}
