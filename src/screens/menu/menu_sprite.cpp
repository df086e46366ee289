/*
 * Builds the title menu and moves the player between it, the restart panel and the game. Play and
 * the reset button restore the backup, if one is due, before they touch the model. Play, a
 * confirmed reset and a cancel that began in the game all leave through enter_game, which hides
 * the menu and lifts the pause. The panel and the two main buttons take turns on the screen, and
 * prev_scr tells the panel's cancel where to lead.
 */
#include "screens/menu/menu_sprite.h"

#include "core/main_param.h"
#include "core/shell.h"
#include "model/prestige/l_prestige.h"
#include "model/workers/l_new_gem_idle.h"
#include "save/load_save_air.h"
#include "screens/common/pictures.h"
#include "screens/common/scene.h"
#include "screens/common/sound_toggles.h"
#include "screens/menu/scr_menu_restart_sprite.h"
#include "screens/rewards/scr_new_gem_idle.h"

namespace {

/// 260 x 60.
constexpr ButtonLook kPlayButton{"menu_button", "menu_button_hover", "menu_button_pressed", 34, 24};
constexpr Rect kFrameRateCorner{0, 0, 50, 50};
constexpr Rect kCreditLine{88, 447, 174, 31};
constexpr double kCreditMargin = 5;

void restore_backup_once() {
    // Both Play and the reset button call this, since either may be the player's first action. Any
    // other value of loads_now skips the load.
    if (main_param::loads_now == 0) load_save_air::load();
}

void toggle_frame_rate() {
    runtime::TextField& label = Main::fps_text->text;
    label.set_visible(!label.visible());
}

}  // namespace

void menu_sprite::InitScreen() {
    add_image("preloader_fon", {-pictures::kSceneOverhang, 0});
    add_buttons();
    if (Main::desk == 1) add_credit_line();
    reset_scr = &add_hidden<scr_menu_restart_sprite>(
        {}, [this] { but_1_click(); }, [this] { mouse_click_darc(); });
    add_tap_area(kFrameRateCorner, toggle_frame_rate);
    toggles_ = &add_at(to_local({static_cast<double>(Main::x640), 0}), keep<SoundToggles>());
}

void menu_sprite::add_buttons() {
    button1 =
        &add_button({.look = kPlayButton, .at = {270, 400}, .label = Text::Play, .on_click = [this] { b1_click(); }});
    button_reset = &add_button(
        {.look = kMenuButton, .at = {300, 6}, .label = Text::Prestige, .on_click = [this] { show_reset(); }});
}

void menu_sprite::add_credit_line() {
    // The line is longer in some languages, so its plate is cut once it is set.
    Screen& plate = add({});
    // The empty plate is added before the text, so the frame put into it below still lies beneath
    // the letters.
    const Rect letters =
        add_text({.box = kCreditLine, .text = Text::Credits, .size = 12, .align = Align::Left}).text_bounds();
    // The measured width is brought to design units, then gets a margin on both sides: letters 200
    // wide at a scale of 0.5 give 100 + 10 = 110.
    const double width = letters.width * Main::scale + 2 * kCreditMargin;
    plate.add_frame({
        .box = {kCreditLine.x - kCreditMargin, kCreditLine.y, width, kCreditLine.height},
        .border = 1,
        .fill = colors::kCream,
        .outline = colors::kOutline,
    });
}

void menu_sprite::click_button_menu() {
    set_visible(true);
    prev_scr = CameFrom::Menu;
    main_param::pause_now = 1;
}

void menu_sprite::open_on_restart_panel() {
    click_button_menu();
    show_reset();
    // Has to come after click_button_menu, which sets Menu. In the other order, Cancel would leave
    // the player on the menu instead of in the game.
    prev_scr = CameFrom::Game;
}

void menu_sprite::enterframe() {
    if (reset_scr->visible()) reset_scr->Draw_screen();
    toggles_->impose();
}

void menu_sprite::b1_click() {
    restore_backup_once();
    // Follows the restore, so that the check meets the restored run.
    L_new_gem_idle::check();
    enter_game();
}

void menu_sprite::show_reset() {
    restore_backup_once();
    set_restart_panel_open(true);
    L_prestige::calculate_prestige();
}

void menu_sprite::mouse_click_darc() {
    set_restart_panel_open(false);
    // When the panel was opened from the menu, closing it just brings the two buttons back and the
    // pause stays.
    if (prev_scr == CameFrom::Game) enter_game();
}

void menu_sprite::but_1_click() {
    set_restart_panel_open(false);
    L_prestige::reset_and_get_prestige();
    enter_game();
    Main::log_event("Prestige_reset");
}

void menu_sprite::set_restart_panel_open(bool open) {
    reset_scr->set_visible(open);
    button1->set_visible(!open);
    button_reset->set_visible(!open);
}

void menu_sprite::enter_game() {
    // The offline report's Ok starts the run unseen, so every way in has to reveal it.
    scene::scr_gem_idle->show_but();
    set_visible(false);
    main_param::pause_now = 0;
}
