#pragma once

#include "screens/common/screen.h"

class Notice;
class buy_new_ess;
class essenc_page_scr;
class get_new_ess_scr;
class kirka_page_scr;
class planet_page_scr;

/// The runes tab. Three icons lead to fusion, insertion and the altars, and a button to the shop of rune sets.
/// Each page covers the hub, and its cross uncovers it again.
class planet_scr final : public Screen {
public:
    /// Puts the pages away, so that the tab always opens on the three icons.
    void open();
    /// For every frame, shown or not.
    void ef();
    void check_take_outs();

    /// The advert rewards.
    void get_altar_reward();
    void get_reward_moment_remov();
    void get_reward_ess();
    void get_helper_bonus();

    /// 1 asks the root scene for the mine tab.
    int cross_yakor = 0;

private:
    void InitScreen() override;
    void add_icon(int column, std::string_view picture, Text hint, Action on_click);
    void add_pages();
    void add_popups();
    void cross_button_click() { cross_yakor = 1; }
    void left_button_click();
    void center_button_click();
    void right_button_click();
    void buy_new_ess_click();

    essenc_page_scr* ecc_scr = nullptr;
    kirka_page_scr* kirk_scr = nullptr;
    planet_page_scr* plan_scr = nullptr;
    Notice* no_kirk_scr = nullptr;
    buy_new_ess* _buy_new_ess = nullptr;
    get_new_ess_scr* _get_new_ess_scr = nullptr;
};
