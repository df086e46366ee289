/*
 * Builds the mine screen and ties its taps to the model and to other screens. A dig runs through
 * f_dig: the offer counts the tap, L_scr_1::click leaves its result in that model's variables, and
 * the floating finds show it. The offer follows a path of its own, from a counted tap or frame to
 * the medallion, and from there to the bonus screen or an advert. The gift button stays hidden
 * until show_gift_button, and its timer text is renewed by check_bonus12_time.
 */
#include "screens/mine/scr1_sprite.h"

#include <exception>

#include "core/adverts.h"
#include "core/main_param.h"
#include "core/sound.h"
#include "model/digging/l_scr_1.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/rewards/gifts.h"
#include "screens/common/countdown.h"
#include "screens/common/scene.h"
#include "screens/menu/menu_sprite.h"
#include "screens/mine/bonus_metals_offer.h"
#include "screens/mine/floating_finds.h"
#include "screens/pickaxes/buy_new_kirka_sprite.h"
#include "screens/rewards/bonus_12_hour.h"
#include "screens/rewards/bonus_metalls_scr1.h"

namespace {

/// Both 70 x 70.
constexpr ButtonLook kPickaxeButton{"kirka_70", "kirka_70", "kirka_70_press"};
constexpr ButtonLook kGiftButton{"bonus_button_scr1", "bonus_button_scr1", "bonus_button_scr1_press"};

/// The word is part of the picture.
std::string dig_picture(const std::string& language) {
    // These four languages have a picture of their own, such as "dig_es"; any other code falls
    // back to the common one.
    const bool has_its_own = language == "es" || language == "fr" || language == "pt" || language == "de";
    return has_its_own ? "dig_" + language : "button_dig";
}

void up_kirka_scr1() {
    Buy_new_kirka::open_for_player();
    scene::buy_new_kirka->Redraw();
}

void bonus_button_time_12h_click() {
    // The timer text in check_bonus12_time depends on the same condition.
    if (Main::advert_free()) scene::bonus_get_12->open();
}

void button_click_help() {
    Main::log_event("show_help_pres_button");
    scene::show_help();
}

void button_click_perl() {
    scene::scr_menu->open_on_restart_panel();
}

void img2_button_click() {
    // In VIP mode the medallion opens the bonus at once; otherwise the tap leads to an advert
    // first.
    if (Main::vip_ad_mode == 1) {
        scr1_sprite::get_bonuses();
    } else {
        Main::show_helper_ad_9();
    }
}

}  // namespace

void scr1_sprite::InitScreen() {
    // Has to be set before add_dig_areas, which picks the dig picture by it.
    main_param::this_lang = runtime::device().language_code();
    add_dig_areas();
    add_shop_and_gift();
    add_shortcuts();
    // Added after the dig areas, so the finds float above them, yet they let taps through to the
    // rock. The offer comes last and so lies over both.
    finds_ = &add<FloatingFinds>({});
    offer_ = &add_hidden<BonusMetalsOffer>({}, img2_button_click);
}

void scr1_sprite::add_dig_areas() {
    // This area reaches down to y 314 and x 590, so it runs under the upper part of the dig
    // picture, which starts at (435, 280).
    add_tap_area({130, 80, 460, 234}, [this] { f_dig(); });
    const Rect dig_picture_box{435, 280, 200, 95};
    add_image(dig_picture(main_param::this_lang), {dig_picture_box.x, dig_picture_box.y});
    // The picture itself keeps its upper part from digging: only its face below does.
    add_tap_area(dig_picture_box, {});
    // Covers the picture from 35 below its top to its lower edge at 375. It must be added after
    // the empty area, which would otherwise take its taps.
    add_tap_area({435, 315, 200, 60}, [this] { f_dig(); });
}

void scr1_sprite::add_shop_and_gift() {
    add_button({.look = kPickaxeButton, .at = {210, 305}, .on_click = up_kirka_scr1});
    bonus_button_time_12h = &add_hidden<LabelledButton>(
        {285, 305}, ButtonSettings{.look = kGiftButton, .on_click = bonus_button_time_12h_click});
    text_timer = &bonus_button_time_12h->add_text({.box = {0, 43, 70, 22}, .size = 15, .color = colors::kWhite});
}

void scr1_sprite::add_shortcuts() {
    add_button({.look = {"help_q_2"}, .at = {590, 60}, .on_click = button_click_help});
    add_button({.look = {"crystal_button"}, .at = {580, 110}, .on_click = button_click_perl})
        .add_image_in("perl", {15, 4, 30, 30});
}

void scr1_sprite::f_dig() {
    // The tap counts towards the offer whether or not the dig then finds something.
    if (offer_->count_tap()) Main::get_posible_ads_for_bonus_gems();
    L_scr_1::click();
    // Read straight after click(), which leaves its result here until the next dig. A count of
    // zero means an empty dig.
    if (L_scr_1::count_gem_click > 0) {
        finds_->show_find(L_scr_1::nomber_gem_click, L_scr_1::count_gem_click, L_scr_1::crit == 1);
    } else {
        finds_->show_empty_dig();
    }
    sound::random_strike();
}

void scr1_sprite::ef() {
    offer_->ef();
}

void scr1_sprite::show_gift_button() {
    bonus_button_time_12h->set_visible(true);
}

void scr1_sprite::check_bonus12_time() {
    if (!Main::advert_free()) return;
    // A due gift shows the OK text in place of the time left.
    text_timer->set_text(gifts::is_due() ? kOk : countdown::hours_and_minutes(gifts::time_left_ms()));
}

void scr1_sprite::get_bonuses() {
    scene::bonus_gems_scr1->open();
}

void Main::get_posible_ads_for_bonus_gems() {
    try {
        // Raises the offer only if an advert is ready at this moment. When a tap led here, its
        // steps are already spent, so after a miss the count starts from zero.
        if (runtime::device().services().rewarded_advert_ready("HELPER")) scene::scr1->offer().raise();
    } catch (const std::exception&) {
        // A failing advert service only means that there is no offer this time.
    }
}
