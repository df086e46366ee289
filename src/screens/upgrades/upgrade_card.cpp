#include "screens/upgrades/upgrade_card.h"

namespace {

constexpr double kTextLeft = 68;
constexpr double kTextWidth = 320;
constexpr double kCurrencyWidth = 22;
constexpr Point kButtonPlace{394, 3};

}  // namespace

UpgradeCard::UpgradeCard(const Settings& settings) {
    add_image("card_upgrade_scr3_56_447");
    add_image(settings.picture, {5, 3});
    count_upgr = &add_text(
        {.box = {2, 35, 56, 19}, .size = 14, .color = colors::kWhite, .align = Align::Right, .outlined = true});
    effect_ = &add_text({.box = {kTextLeft, 4, kTextWidth, 24}, .size = 17, .align = Align::Left});

    const double price_width = settings.currency.empty() ? kTextWidth : kTextWidth - kCurrencyWidth;
    text_price = &add_text(
        {.box = {kTextLeft, 27, price_width, 24}, .size = 17, .color = colors::kDarkTimber, .align = Align::Right});
    if (!settings.currency.empty()) add_image(settings.currency, {kTextLeft + price_width + 3, 29});

    faint_arrow_ = &add_image("button_worker_unactive", kButtonPlace);
    faint_arrow_->g().set_alpha(0.25);
    tick_ = &add_image("buy_new_kirka_card_button_in_use", kButtonPlace + Point{5, 5});
    button_upgrade = &add_button({.look = kUpgradeArrow, .at = kButtonPlace, .on_click = settings.on_buy});
    set_complete(false);
}

void UpgradeCard::set_texts(const std::string& levels, const std::string& effect, const std::string& price) {
    count_upgr->set_text(levels);
    effect_->set_text(effect);
    text_price->set_text(price);
}

void UpgradeCard::set_complete(bool complete) {
    faint_arrow_->set_visible(!complete);
    tick_->set_visible(complete);
}
