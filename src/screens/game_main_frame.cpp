/*
 * Brings the screens into line with the model on every frame. Most windows are not opened
 * directly: other code sets a flag, and the steps here turn it into visibility. `onEnterFrame`
 * fixes the order of the steps, and some depend on it: the offline flags are handled before the
 * adverts, and requests for the mine come after both. The steps therefore should not be moved
 * without checking which flags they read and write.
 */
#include "core/main_param.h"
#include "core/q.h"
#include "core/shell.h"
#include "model/altars/l_planet.h"
#include "model/metals/show_res.h"
#include "model/metals/total_res.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/purse.h"
#include "model/rewards/l_bonus.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_new_gem_idle.h"
#include "screens/common/scene.h"
#include "screens/common/sound_toggles.h"
#include "screens/dialogs/advert_notices.h"
#include "screens/game_main.h"
#include "screens/menu/menu_sprite.h"
#include "screens/mine/left_block_sprite.h"
#include "screens/mine/meteorit_main_menu.h"
#include "screens/mine/scr1_sprite.h"
#include "screens/pickaxes/buy_new_kirka_sprite.h"
#include "screens/rewards/bonus_12_hour.h"
#include "screens/rewards/bonus_ad_2hour.h"
#include "screens/rewards/bonus_scr.h"
#include "screens/rewards/scr_new_gem_idle.h"
#include "screens/rewards/show_bonus_idle_scr.h"
#include "screens/runes/planet_scr.h"
#include "screens/sell/scr4_sprite.h"
#include "screens/special_shop/details_fon_screen.h"
#include "screens/special_shop/real_market_scr.h"
#include "screens/upgrades/scr3_sprite.h"
#include "screens/workers/scr2_sprite.h"

namespace {

// The fade runs down to 0, but the splash counts as gone a little earlier. Hiding it matters
// because a visible logo screen keeps taps from the game.
constexpr double kFadedOutAlpha = 0.05;

}  // namespace

void Game_main::onEnterFrame() {
    // Runs even while the scene is deactivated; everything below is skipped until `Main::deact` is
    // no longer 1, which `open_tab` sees to.
    L_planet::clear_lone_essence();
    if (Main::deact == 1) return;

    scene::scr1->ef();
    refresh_left_panel();
    scene::scr1->show_gift_button();
    hide_logos();
    follow_offline_flags();
    refresh_veil();
    refresh_screens();
    follow_window_flags();
    advert_notices->follow_flags();
    follow_requests_for_the_mine();
    toggles_->impose();
}

// Picks the short rack with the essence card when `meteor` is above 0, and the long rack alone
// otherwise. With `show_left_block` false, all three are hidden. `open_tab` calls it as well as
// the frame handler.
void Game_main::refresh_left_panel() {
    const bool has_essences = L_planet::meteor > 0;
    left_block_quad->set_visible(show_left_block && has_essences);
    left_block_quad_2->set_visible(show_left_block && !has_essences);
    meteorit_fon_spr->set_visible(show_left_block && has_essences);
    if (meteorit_fon_spr->visible()) meteorit_fon_spr->show_balance();
}

void Game_main::hide_logos() const {
    // Either pointer may be null, as start-up need not create these screens.
    if (Main::splash_scr != nullptr && Main::splash_scr->alpha() < kFadedOutAlpha) Main::splash_scr->set_visible(false);
    if (Main::start_scr != nullptr && hide_logo_int == 1) Main::start_scr->set_visible(false);
}

void Game_main::follow_offline_flags() {
    scene::scr_gem_idle->set_visible(L_new_gem_idle::visible_it == 1);
    idle_bonus->set_visible(L_new_gem_idle::show_bonus == 1);
    if (!idle_bonus->visible()) return;
    // The bonus takes precedence over the advert notice and the gem window. `follow_flags` runs
    // later in the same frame, so it already sees the lowered flag and hides its notice. This
    // repeats on each active frame while the bonus shows.
    main_param::no_ad = 0;
    scene::scr_gem_idle->click_ok();
    idle_bonus->new_award();
    idle_bonus->ef();
}

void Game_main::refresh_veil() {
    // One veil serves five flags, and stays up until the last of them drops. A flag that a later
    // step changes reaches the veil on the next frame.
    g_fon->set_visible(main_param::show_help == 1 || Buy_new_kirka::visible == 1 || L_new_gem_idle::visible_it == 1 ||
                       L_bonus::visible == 1 || L_new_gem_idle::show_bonus == 1);
}

void Game_main::refresh_screens() {
    scene::bonus_ad2h->ef();
    scene::bonus_get_12->ef();
    // Work behind `qcv` and `qcv2` runs only on the frames when they are due; the rest of this
    // method runs on each active frame, some of it only for visible screens.
    if (qcv.due()) {
        scene::scr1->check_bonus12_time();
        scr4->enterframe();
        scene::scr_planet->check_take_outs();
    }

    many_text->set_text(q::get_string_many(main_param::total_many));
    purse::clear_debt();
    meteorit_fon_spr->ef();

    if (qcv2.due()) {
        total_res::calculate();
        if (left_block->visible()) left_block->update_info();
        show_res::ef();
    }
    if (scene::scr2->visible()) scene::scr2->entfr();
    if (scene::scr3->visible()) scene::scr3->ef();
    if (scene::scr_menu->visible()) scene::scr_menu->enterframe();
    scene::scr_planet->ef();
}

void Game_main::follow_window_flags() {
    // Refreshes the window before showing it, so its first visible frame is already up to date.
    if (Buy_new_kirka::visible == 1) scene::buy_new_kirka->ef();
    scene::buy_new_kirka->set_visible(Buy_new_kirka::visible == 1);
    // Holds on each frame while the window is closed and the client is not the player, not just at
    // the moment of closing.
    if (Buy_new_kirka::visible == 0 && Buy_new_kirka::client != Buy_new_kirka::kPlayer) scene::scr2->repos();

    // The shop is null until `show_special_shop` has built it.
    if (special_shop_ != nullptr && special_shop_->visible()) special_shop_->ef();
    // An item number of 0 or less means that no details are open.
    if (real_market_l::details_item > 0) scene::details_info_real_market->ef();
    scene::details_info_real_market->set_visible(real_market_l::details_item > 0);
    rekl_bonus->set_visible(L_bonus::visible == 1);
}

void Game_main::follow_requests_for_the_mine() {
    // Each exchange resets its request while reading it, so one request opens the mine once and
    // does not pull the player back on later frames. Both are read every time, so neither is left
    // over for the next frame.
    if (std::exchange(scene::scr_planet->cross_yakor, 0) == 1) open_tab(Tab::Mine);
    if (std::exchange(main_param::click_prestig, 0) == 1) open_tab(Tab::Mine);
}
