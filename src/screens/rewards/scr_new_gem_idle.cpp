#include "screens/rewards/scr_new_gem_idle.h"

#include "core/adverts.h"
#include "core/main_param.h"
#include "model/workers/l_new_gem_idle.h"
#include "runtime/display/tween.h"
#include "screens/rewards/scr_new_gem_idle_zone.h"

namespace {

constexpr Point kTiles{-29, 45};
constexpr double kMiddle = 275;
constexpr double kButtonsTop = 275;
constexpr double kVignetteHeight = 90;

void fade_in(LabelledButton& button, double seconds, double delay) {
    runtime::tween::to(button, seconds, {.alpha = 1, .delay = delay});
}

}  // namespace

void scr_new_gem_idle::InitScreen() {
    add_image("fon3_4", {-40, -6});
    add_text({.box = {0, 7, 550, 34}, .text = Text::OfflineReportTitle, .size = 20});
    zone_ = &add<scr_new_gem_idle_zone>(kTiles);
    vignette_ = &add_hidden({});
    vignette_->add_image("down_button_2", {-115, 0});
    vignette_->add_image("down_button_1", {-5, 0});
    add_buttons();
}

void scr_new_gem_idle::add_buttons() {
    button_ok = &add_button({
        .look = kGreenButton,
        .at = {Main::offers_adverts() ? 340.0 : 197.0, kButtonsTop},
        .label = kOk,
        .on_click = [this] { click_ok(); },
    });
    button_need_more = &add_button({
        .look = kLitWideButton,
        .at = {39, kButtonsTop - 9},
        .label = Text::FreeBonusMetals,
        .on_click = need_more_click,
    });
    button_need_more->set_visible(Main::offers_adverts());
    button_ok->set_alpha(0);
    button_need_more->set_alpha(0);
}

void scr_new_gem_idle::reinit() {
    zone_->reinit();
    place_vignette();
}

/// A miner and his cart fill the room that a short report leaves under its tiles.
void scr_new_gem_idle::place_vignette() {
    const double room = zone_->end_offset();
    vignette_->set_visible(room >= kVignetteHeight);
    vignette_->place({kMiddle, kTiles.y + zone_->content_size + (room - kVignetteHeight) / 2});
}

void scr_new_gem_idle::show_but() {
    if (std::exchange(activ_show, true)) return;
    if (Main::offers_adverts()) {
        fade_in(*button_need_more, 1, 0.5);
        fade_in(*button_ok, 1, 1.5);
    } else {
        button_need_more->set_visible(false);
        fade_in(*button_ok, 0.5, 0.5);
    }
}

void scr_new_gem_idle::click_ok() {
    L_new_gem_idle::visible_it = 0;
    main_param::pause_now = 0;
    set_visible(false);
}

void scr_new_gem_idle::need_more_click() {
    if (Main::vip_ad_mode == 1) return L_new_gem_idle::get_more_gems();
    Main::show_adver(AdvertType::Rewarded, Placement::OfflineBonus);
    Main::log_event("video_need_more_gems");
}
