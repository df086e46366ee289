#pragma once

#include "screens/common/screen.h"

class scr_new_gem_idle_zone;

/// The offline report: what the workers dug while the player was away. All of it is in the stocks already, so Ok only
/// closes the report.
class scr_new_gem_idle final : public Screen {
public:
    /// Shows the last credit.
    void reinit();
    /// Fades the buttons in, the first time in a run that the player leaves the title menu.
    void show_but();
    void click_ok();

private:
    void InitScreen() override;
    void add_buttons();
    void fit_figures();
    /// The offer of free bonus metals for an advert.
    static void need_more_click();

    scr_new_gem_idle_zone* zone_ = nullptr;
    Screen* miner_ = nullptr;
    Screen* haul_ = nullptr;
    /// What the tiles of a long report slide behind.
    Uni_image* rail_ = nullptr;
    LabelledButton* button_ok = nullptr;
    LabelledButton* button_need_more = nullptr;
    bool activ_show = false;
};
