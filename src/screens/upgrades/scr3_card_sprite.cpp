/*
 * Feeds one metal's figures from L_scr_3 to an UpgradeCard. A purchase redraws this row in full,
 * then runs on_purchase_ so that the owner can update the others.
 */
#include "screens/upgrades/scr3_card_sprite.h"

#include "core/q.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/purse.h"
#include "screens/common/pictures.h"
#include "screens/upgrades/upgrade_card.h"

void scr3_card_sprite::InitScreen() {
    face_ = &add<UpgradeCard>(
        {}, UpgradeCard::Settings{.picture = pictures::metal(nomer), .on_buy = [this] { button_click_up(); }});
}

void scr3_card_sprite::refresh_text() {
    // Stored before select_wind() runs, since that compares the purse with this field and doesn't
    // ask for the price again.
    price = L_scr_3::upgrade_price(nomer);
    const std::string bonus = "+" + q::shortest(L_scr_3::upgrade_gain(nomer)) + text(Text::MiningBonusAfterCount) +
                              " (" + q::get_string_many(L_scr_3::yield_factor(nomer)) + ") ";
    face_->set_texts(std::to_string(L_scr_3::upgrades_bought(nomer)), bonus, q::get_string_many(price) + "$");
    select_wind();
}

void scr3_card_sprite::select_wind() {
    set_visible(show_res::is_discovered(nomer));
    face_->offer(purse::covers(price));
}

void scr3_card_sprite::button_click_up() {
    L_scr_3::buy_upgrade(nomer);
    refresh_text();
    on_purchase_();
}
