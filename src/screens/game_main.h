#pragma once

#include "model/listener.h"
#include "screens/common/every_nth.h"
#include "screens/common/screen.h"
#include "screens/tab_bar.h"

class AdvertNotices;
class Notice;
class Real_market_scr;
class SoundToggles;
class bonus_scr;
class help_scr_1;
class left_block_sprite;
class meteorit_main_menu;
class scr4_sprite;
class show_bonus_idle_scr;

/// The root scene. It builds every screen once, in depth order, and keeps them for the run; switches tabs; refreshes
/// what is shown on each frame; and passes on to the screens what the model has to tell.
class Game_main final : public Screen, private model::Listener {
public:
    ~Game_main() override;

    void open_tab(Tab tab);
    void show_help();
    /// Puts the consent screen on top of everything.
    void show_gdrp();
    /// Builds the special shop's window if need be, and shows it. No control asks for this yet.
    Real_market_scr& show_special_shop();

    void onEnterFrame();

    AdvertNotices* advert_notices = nullptr;
    Notice* essences_info = nullptr;
    /// Says that the runes hub needs a thousand crystals. The hub has no such gate, so nothing shows this.
    Notice* scr_no_planet = nullptr;
    /// While 1, the loading screen is hidden.
    int hide_logo_int = 0;

private:
    // Building, in game_main.cpp.
    void InitScreen() override;
    void add_backdrop();
    void add_tabs();
    void add_left_panel();
    void add_top_bar();
    void add_windows();
    void add_popups();
    Screen& add_band(int left_edge);

    // Each frame, in game_main_frame.cpp.
    void refresh_left_panel();
    void hide_logos() const;
    void follow_offline_flags();
    void refresh_veil();
    void refresh_screens();
    void follow_window_flags();
    void follow_requests_for_the_mine();

    // What the model tells, in game_main_listener.cpp.
    void worker_found(int worker, int metal, bool critical) override;
    void worker_progress_changed() override;
    void essences_found(double amount) override;
    void metals_sold() override;
    void metal_auto_sold(int metal) override;
    void auto_sell_labels_expired() override;
    void market_stepped() override;
    void run_was_reset() override;
    void crystals_gifted() override;
    void offline_report_due() override;

    /// Under every tab but the mine's: a tap that the tab leaves uncovered returns to the mine.
    TapArea* g_fon_all_scr = nullptr;
    scr4_sprite* scr4 = nullptr;
    /// The left panel's backings: the short one leaves room for the essence card.
    Uni_image* left_block_quad = nullptr;
    Uni_image* left_block_quad_2 = nullptr;
    left_block_sprite* left_block = nullptr;
    meteorit_main_menu* meteorit_fon_spr = nullptr;
    TabBar* tab_bar_ = nullptr;
    runtime::TextField* many_text = nullptr;
    SoundToggles* toggles_ = nullptr;
    /// The veil under the windows that have none of their own.
    TapArea* g_fon = nullptr;
    /// Keeps the special shop's place, under the popup with its details.
    Screen* special_shop_layer_ = nullptr;
    Real_market_scr* special_shop_ = nullptr;
    help_scr_1* scr_help = nullptr;
    bonus_scr* rekl_bonus = nullptr;
    show_bonus_idle_scr* idle_bonus = nullptr;

    bool show_left_block = true;
    EveryNth qcv{11};
    EveryNth qcv2{6};
};
