#pragma once

#include "model/counts.h"
#include "screens/common/drag_list.h"

class buy_new_kirka_card;

/// The shop's grid of pickaxes, three to a row. Rows that the buyer has outgrown are folded behind a bar until the
/// player asks for them, and a second bar lets one purchase equip a whole crew.
class buy_new_kirka_zone final : public DragList {
public:
    static constexpr int kViewHeight = 385;

    buy_new_kirka_zone() : DragList({.width = 620, .height = kViewHeight}) {}

    /// Lays the grid out and redraws every card for the present buyer.
    void redraw();
    void repos() override;
    /// For each frame while the shop is open.
    void ef_animation();

    /// Runs after each lay-out.
    Action on_repos;

private:
    enum class OldRows { Folded, Unfolding, Shown };

    /// One of the two buy modes: a button, or once chosen its lit picture with a tick beside it.
    struct ModeOption {
        LabelledButton* button = nullptr;
        Screen* chosen = nullptr;

        void mark(bool is_chosen) const;
    };

    void add_rows() override;
    void add_old_rows_bar();
    void add_mode_bar();
    ModeOption add_mode_option(ButtonSettings settings, double tick_x);

    void fold_old_rows();
    void place_mode_bar();
    void place_cards(double top);
    void hide_top_click_show();
    void buy_s_click();
    void buy_all_click();

    Numbered<buy_new_kirka_card*, kPickaxeCount> array_card{};

    OldRows show_old_kirk = OldRows::Folded;
    /// How many cards are folded away, and how much shorter that makes the grid.
    int min_shov_kirk = 0;
    double hide_top_height = 0;
    Screen* old_rows_bar_ = nullptr;
    runtime::TextField* hide_top_text = nullptr;

    Screen* mode_bar_ = nullptr;
    ModeOption buy_s;
    ModeOption buy_all;
};
