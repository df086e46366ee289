/*
 * Builds the tree of screens, hands their pointers to `scene` and to members, and switches between
 * tabs. What is added later lies on top, so the order of the `add_` calls in `InitScreen` is the
 * depth order: backdrop, tabs, left panel, tab bar, top bar, windows, popups, menu. Tabs are shown
 * and hidden rather than rebuilt. Windows mostly open through flags in the model, which the frame
 * handler reads, while `open_tab` acts at once.
 */
#include "screens/game_main.h"

#include "core/adverts.h"
#include "core/main_param.h"
#include "model/model.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/rewards/l_bonus.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"
#include "runtime/display/stage.h"
#include "screens/common/notice.h"
#include "screens/common/pictures.h"
#include "screens/common/scene.h"
#include "screens/common/sound_toggles.h"
#include "screens/dialogs/advert_notices.h"
#include "screens/dialogs/gdrp_scr_sprite.h"
#include "screens/dialogs/help_scr_1.h"
#include "screens/dialogs/whatsnew.h"
#include "screens/menu/menu_sprite.h"
#include "screens/mine/left_block_sprite.h"
#include "screens/mine/meteorit_main_menu.h"
#include "screens/mine/scr1_sprite.h"
#include "screens/pickaxes/buy_new_kirka_sprite.h"
#include "screens/pickaxes/info_about_ess.h"
#include "screens/rewards/bonus_12_hour.h"
#include "screens/rewards/bonus_ad_2hour.h"
#include "screens/rewards/bonus_after_pickaxes.h"
#include "screens/rewards/bonus_metalls_scr1.h"
#include "screens/rewards/bonus_scr.h"
#include "screens/rewards/scr_new_gem_idle.h"
#include "screens/rewards/show_bonus_idle_scr.h"
#include "screens/runes/planet_scr.h"
#include "screens/sell/scr4_sprite.h"
#include "screens/special_shop/details_fon_screen.h"
#include "screens/special_shop/real_market_scr.h"
#include "screens/upgrades/scr3_sprite.h"
#include "screens/upgrades/scr3_sprite_prestige.h"
#include "screens/workers/scr2_sprite.h"
#include "widgets/text_tooltip.h"

Game_main::~Game_main() {
    // The model would otherwise keep calling a destroyed scene.
    model::set_listener(nullptr);
}

void Game_main::InitScreen() {
    stage()->on_frame.add([this] { onEnterFrame(); });

    add_backdrop();
    add_tabs();
    add_left_panel();
    tab_bar_ = &add<TabBar>({}, [this](Tab tab) { open_tab(tab); });
    add_top_bar();
    add_windows();
    add_popups();
    // The menu comes last, so it lies over the windows and popups. The top bar's menu button is
    // built earlier, but reads this pointer only when it is tapped.
    scene::scr_menu = &add_band(Main::x800).add<menu_sprite>({});

    // The listener and the first tab wait until here because `open_tab` uses the screens, the tab
    // bar and the left panel without null checks.
    model::set_listener(this);
    open_tab(Tab::Mine);
    // The exchange clears the request as it reads it, so the help opens for it once.
    if (std::exchange(model::show_help_first, 0) == 1) show_help();
}

/// A layer whose origin is the left edge of one of the two bands.
Screen& Game_main::add_band(int left_edge) {
    return add_at({static_cast<double>(left_edge), 0}, keep<Screen>());
}

void Game_main::add_backdrop() {
    Screen& band = add_band(Main::x800);
    scene::te2 =
        &band.add_image(pictures::mine(real_market_l::selected_items_background), {-pictures::kSceneOverhang, 0});
    // Starts at y 50 and ends at 480, so taps on the top 50 units do not leave the tab.
    g_fon_all_scr = &band.add_tap_area({0, 50, 800, 430}, [this] { open_tab(Tab::Mine); });
}

void Game_main::add_tabs() {
    Screen& band = add_band(Main::x640);
    // Only the mine starts visible, in line with the tab that `InitScreen` opens.
    scene::scr1 = &band.add<scr1_sprite>({});
    scene::scr2 = &band.add_hidden<scr2_sprite>({});
    scene::scr3 = &band.add_hidden<scr3_sprite>({});
    scene::scr3_prestige = &band.add_hidden<scr3_sprite_prestige>({});
    scr4 = &band.add_hidden<scr4_sprite>({});
}

void Game_main::add_left_panel() {
    Screen& band = add_band(Main::x640);
    // The rack takes the taps that fall on it, so that they neither dig nor leave the tab.
    Screen& racks = band.add({1, 1});
    // Both racks lie in the same place; `refresh_left_panel` shows one of them at most.
    left_block_quad = &racks.add_image("stock_rack_short");
    left_block_quad_2 = &racks.add_image("stock_rack");
    left_block = &band.add<left_block_sprite>({5, 10});
    meteorit_fon_spr = &band.add<meteorit_main_menu>({5, 315});
    Main::myTextTooltip->Register(*meteorit_fon_spr, text(Text::TooltipEssences));
}

void Game_main::add_top_bar() {
    Screen& band = add_band(Main::x640);
    band.add_image("money_plate", {295, 0});
    // The number only stands in until the first active frame, when `refresh_screens` writes the
    // real sum.
    many_text = &band.add_text({.box = {332, -3, 163, 40}, .text = "10000", .size = 30});
    band.add_button(
        {.look = {"go_menu_button"}, .at = {590, 0}, .on_click = [] { scene::scr_menu->click_button_menu(); }});
    toggles_ = &band.add<SoundToggles>({});
}

void Game_main::add_windows() {
    // A tap only drops these two flags, and the windows go when `follow_window_flags` next runs.
    // The veil also shows for the help and the offline windows, which a tap on it does not close.
    g_fon = &add_veil([] {
        Buy_new_kirka::visible = 0;
        L_bonus::visible = 0;
    });
    Screen& band = add_band(Main::x640);
    scene::buy_new_kirka = &band.add_hidden<buy_new_kirka_sprite>({5, 45});
    // Empty until `show_special_shop` fills it. A shop added straight to the band would land on
    // top of the later windows and popups.
    special_shop_layer_ = &band.add({});
    scene::details_info_real_market = &band.add_hidden<details_fon_screen>({});
    scene::scr_planet = &band.add_hidden<planet_scr>({});
    scr_no_planet = &band.add_hidden<Notice>(
        {}, Notice::Settings{.message = Text::LockedUntilThousandCrystals, .on_ok = Main::ask_for_interstitial});
    scr_help = &band.add<help_scr_1>({600, 50});
    // The help is never hidden, so zero width is what keeps it out of sight until `open` widens
    // it.
    scr_help->set_width(0);
    rekl_bonus = &band.add_hidden<bonus_scr>({5, 10});
}

void Game_main::add_popups() {
    Screen& band = add_band(Main::x640);
    scene::_info_about_ess = &band.add_hidden<info_about_ess>({});
    scene::bonus_ad2h = &band.add_hidden<bonus_ad_2hour>({});
    scene::bonus_get_12 = &band.add_hidden<bonus_12_hour>({});

    auto& whatsnew_scr = band.add_hidden<Whatsnew>({});
    // A save at version 3 with a current version of 4 shows the list; equal versions do not. The
    // version is stored before the player answers, so closing the popup is not needed to mark it
    // as seen.
    if (main_param::version < main_param::version_const) {
        main_param::version = main_param::version_const;
        whatsnew_scr.show();
    }

    scene::scr_gem_idle = &band.add_hidden<scr_new_gem_idle>({45, 50});
    idle_bonus = &band.add_hidden<show_bonus_idle_scr>({170, 120});
    essences_info = &band.add_hidden<Notice>(
        {}, Notice::Settings{.message = Text::AboutEssences, .picture = "planet_1_180", .veil_closes = true});
    advert_notices = &band.add<AdvertNotices>({});
    scene::bonus_after_pick = &band.add_hidden<Bonus_after_pickaxes>({});
    scene::bonus_gems_scr1 = &band.add_hidden<Bonus_metalls_scr1>({});
}

// Puts all tab screens, the left panel and the tab bar into the state for one tab, whichever was
// open before. It also ends a pause and lets the frame handler work again, since `Main::deact` at
// 1 stops it.
void Game_main::open_tab(Tab tab) {
    main_param::pause_now = 0;
    Main::deact = 0;
    tab_bar_->mark(tab);
    // Off in the mine, where a tap on the backdrop has no tab to leave.
    g_fon_all_scr->set_visible(tab != Tab::Mine);

    scene::scr1->set_visible(tab == Tab::Mine);
    scene::scr2->set_visible(tab == Tab::Workers);
    scene::scr3->set_visible(tab == Tab::Upgrades);
    // The prestige page is hidden whatever the tab, so Upgrades opens on the ordinary page.
    scene::scr3_prestige->set_visible(false);
    scr4->set_visible(tab == Tab::Sell);
    scene::scr_planet->set_visible(tab == Tab::Runes);

    // Kept in a member because `refresh_left_panel` needs it on later frames too. The call below
    // applies it now, so the panel does not lag a frame behind the tab.
    show_left_block = tab == Tab::Mine || tab == Tab::Workers;
    left_block->set_visible(show_left_block);
    refresh_left_panel();

    if (tab == Tab::Workers) scene::scr2->repos();
    if (tab == Tab::Upgrades) {
        scene::scr3_prestige->repos();
        scene::scr3->restart();
    }
    if (tab == Tab::Runes) {
        L_essenc::open_es_scr = 1;
        scene::scr_planet->open();
    }
}

void Game_main::show_help() {
    Main::log_event("show_help");
    // The flag brings up the veil on the next active frame; the panel itself starts to open now.
    main_param::show_help = 1;
    scr_help->open();
}

void Game_main::show_gdrp() {
    // A new band is added after everything built so far, which puts it on top. Each call builds
    // another screen.
    add_band(Main::x800).add<gdrp_scr_sprite>({});
}

Real_market_scr& Game_main::show_special_shop() {
    // Built on the first call and kept; later calls only make it visible again.
    if (special_shop_ == nullptr) special_shop_ = &special_shop_layer_->add<Real_market_scr>({5, 45});
    special_shop_->set_visible(true);
    return *special_shop_;
}

void scene::show_help() {
    // Lets other screens reach the root through `scene` alone. `Main::game` has to be set by then.
    Main::game->show_help();
}

void scene::show_essences_info() {
    Main::game->essences_info->show();
}
