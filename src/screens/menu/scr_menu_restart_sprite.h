#pragma once

#include "model/prestige/l_prestige.h"
#include "screens/common/every_nth.h"
#include "screens/common/popup.h"

/// The panel on which the player trades the run for crystals of prestige. It tells what a reset takes, how many
/// crystals it would bring and how much more money earns the next one.
class scr_menu_restart_sprite final : public Popup {
public:
    /// A tap beside the panel cancels too.
    scr_menu_restart_sprite(Action on_reset, Action on_cancel)
        : on_reset_(std::move(on_reset)), on_cancel_(std::move(on_cancel)) {}

    /// For every active frame while the panel is shown.
    void Draw_screen();

private:
    void InitScreen() override;
    void add_figures(Screen& panel);
    void add_buttons(Screen& panel);
    /// In the middle, or at the left when a goal stands at its right.
    void place_crystal(const L_prestige::Outlook& outlook);

    Action on_reset_;
    Action on_cancel_;
    /// The crystal with the two lines before it.
    Screen* crystals_ = nullptr;
    /// The crystals held and new, the Ice altar's share, the next goal, and what a crystal does for prices.
    runtime::TextField* text2 = nullptr;
    runtime::TextField* text2_2 = nullptr;
    runtime::TextField* text_when_new_perl = nullptr;
    runtime::TextField* price_line_ = nullptr;
    /// Stands after the goal's number, which has no word to say what it counts.
    Uni_image* goal_crystal_ = nullptr;
    EveryNth qcv{11, 10};
};
