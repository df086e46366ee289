#pragma once

#include "screens/common/screen.h"

class SoundToggles;
class scr_menu_restart_sprite;

/// The title menu, which is also the pause menu: every run opens on it, and the game goes on beneath it. It leads into
/// the game, by Play or by a prestige reset. In a run that found no save, its first action restores the backup.
class menu_sprite final : public Screen {
public:
    /// What the top bar's menu button does.
    void click_button_menu();
    /// What the two shortcuts to the reset do. Closing the panel then returns to the game.
    void open_on_restart_panel();

    /// For every active frame while the menu is shown.
    void enterframe();

private:
    enum class CameFrom { Menu, Game };

    void InitScreen() override;
    void add_buttons();
    void add_credit_line();

    /// Play.
    void b1_click();
    void show_reset();
    /// The restart panel's Cancel, and its veil.
    void mouse_click_darc();
    /// The restart panel's Reset.
    void but_1_click();
    void set_restart_panel_open(bool open);
    void enter_game();

    LabelledButton* button1 = nullptr;
    LabelledButton* button_reset = nullptr;
    scr_menu_restart_sprite* reset_scr = nullptr;
    SoundToggles* toggles_ = nullptr;
    /// Where closing the restart panel leads.
    CameFrom prev_scr = CameFrom::Menu;
};
