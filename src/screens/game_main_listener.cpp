/*
 * Passes each event of the run straight on to the screens that have to show it. The methods keep
 * no state and work out no values; they choose the receivers. A reset clears the workers' screen
 * and the metals column first, then goes on through the refresh that a gift of crystals also uses.
 */
#include "screens/common/scene.h"
#include "screens/game_main.h"
#include "screens/mine/left_block_sprite.h"
#include "screens/mine/meteorit_main_menu.h"
#include "screens/pickaxes/buy_new_kirka_sprite.h"
#include "screens/rewards/scr_new_gem_idle.h"
#include "screens/sell/scr4_sprite.h"
#include "screens/upgrades/scr3_sprite.h"
#include "screens/upgrades/scr3_sprite_prestige.h"
#include "screens/workers/scr2_sprite.h"

void Game_main::worker_found(int worker, int metal, bool critical) {
    scene::scr2->show_find(worker, metal, critical);
}

void Game_main::worker_progress_changed() {
    scene::scr2->show_progres_all_worker_dig();
}

void Game_main::essences_found(double amount) {
    meteorit_fon_spr->f_new_meteor(amount);
}

void Game_main::metals_sold() {
    scene::scr2->eframe_z();
}

void Game_main::metal_auto_sold(int metal) {
    left_block->avto_sell_f(metal);
}

void Game_main::auto_sell_labels_expired() {
    left_block->hide_auto_sell_labels();
}

void Game_main::market_stepped() {
    scene::scr3->select_wind();
    scene::buy_new_kirka->Redraw();
}

void Game_main::run_was_reset() {
    scene::scr2->reset();
    left_block->reset();
    // A reset needs the same refresh of the upgrade, prestige and sell screens as a gift, so a
    // change to that list acts on both events.
    crystals_gifted();
}

void Game_main::crystals_gifted() {
    scene::scr3->restart();
    scene::scr3_prestige->refresh();
    scr4->prest_res();
}

void Game_main::offline_report_due() {
    scene::scr_gem_idle->reinit();
}
