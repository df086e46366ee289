/*
 * Presents the report on what was mined while the player was away: tiles on top, a miner and his
 * haul below, and one or two buttons. InitScreen builds it all with transparent buttons, reinit
 * refills the tiles and fits the figures to the space left, and show_but fades the buttons in.
 * Whether adverts are on offer decides the ground line, the button places and the fades.
 */
#include "screens/rewards/scr_new_gem_idle.h"

#include <algorithm>

#include "core/adverts.h"
#include "core/main_param.h"
#include "model/workers/l_new_gem_idle.h"
#include "runtime/display/tween.h"
#include "screens/rewards/scr_new_gem_idle_zone.h"

namespace {

constexpr Point kTiles{-29, 45};
constexpr double kButtonsTop = 275;
constexpr double kMinerHeight = 190;
constexpr double kHaulHeight = 135;
constexpr double kSmallestFigure = 90;
constexpr double kHeadroom = 8;

/// Where the miner and his haul stand: farther back when a second button needs the foreground.
double ground() {
    return Main::offers_adverts() ? 268 : 320;
}

void fade_in(LabelledButton& button, double seconds, double delay) {
    runtime::tween::to(button, seconds, {.alpha = 1, .delay = delay});
}

}  // namespace

void scr_new_gem_idle::InitScreen() {
    add_image("fon3_4", {-40, -6});
    add_text({.box = {0, 7, 550, 34}, .text = Text::OfflineReportTitle, .size = 20});
    add_image("report_meadow", {-29, 163});
    add_image("bracket_bottom_left", {-40, 296});
    add_image("bracket_bottom_right", {552, 296});
    miner_ = &add({86, ground()});
    miner_->add_image("report_miner", {-112, -215});
    haul_ = &add({470, ground()});
    haul_->add_image("report_haul", {-110, -180});
    zone_ = &add<scr_new_gem_idle_zone>(kTiles);
    // Added after the tiles so that it covers their lower edge where they scroll.
    rail_ = &add_image_in("rail_top", {-30, 249, 610, 14});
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
    // Comes first, since the rail and the figures are both judged by the size the tiles have now.
    // The rail appears only if they overflow.
    zone_->reinit();
    rail_->set_visible(zone_->end_offset() < 0);
    fit_figures();
}

/// The miner and his haul take whatever room the tiles leave, and go when that is too little.
void scr_new_gem_idle::fit_figures() {
    // With tiles 100 high and the ground at 320, the room is 320 - 45 - 100 - 8 = 167. The miner
    // shrinks to 167 / 190, about 0.88, while the haul, limited to its own 135, keeps full size.
    // Below 90 both are hidden. The pictures hang above their origin on the ground line, so
    // scaling leaves them standing there.
    const double room = ground() - kTiles.y - zone_->content_size - kHeadroom;
    for (const auto& [figure, height] : {std::pair(miner_, kMinerHeight), std::pair(haul_, kHaulHeight)}) {
        figure->set_visible(room >= kSmallestFigure);
        figure->set_scale_x(std::clamp(room, kSmallestFigure, height) / height);
        figure->set_scale_y(figure->scale_x());
    }
}

void scr_new_gem_idle::show_but() {
    // Sets the flag and reads its old value in one step, so repeated calls don't restart the
    // fades.
    if (std::exchange(activ_show, true)) return;
    if (Main::offers_adverts()) {
        fade_in(*button_need_more, 1, 0.5);
        fade_in(*button_ok, 1, 1.5);
    } else {
        // Adverts may have been available when InitScreen ran and be gone by now, so the button is
        // hidden again here.
        button_need_more->set_visible(false);
        fade_in(*button_ok, 0.5, 0.5);
    }
}

void scr_new_gem_idle::click_ok() {
    // Lowers the report's flag in the model and lifts the pause as well as hiding the screen.
    L_new_gem_idle::visible_it = 0;
    main_param::pause_now = 0;
    set_visible(false);
}

void scr_new_gem_idle::need_more_click() {
    // In this mode the extra metals are given at once, with no advert and no log entry. Otherwise
    // this only requests the advert and logs the click.
    if (Main::vip_ad_mode == 1) return L_new_gem_idle::get_more_gems();
    Main::show_adver(AdvertType::Rewarded, Placement::OfflineBonus);
    Main::log_event("video_need_more_gems");
}
