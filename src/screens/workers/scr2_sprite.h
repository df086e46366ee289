#pragma once

#include "screens/common/screen.h"

class Uni_scroll;
class scr2_zone_move;

/// The workers tab: the list of those hired, what they have earned in all, and the button that hires the next one.
class scr2_sprite final : public Screen {
public:
    /// For every active frame while the tab shows.
    void entfr();
    /// Lays the list out where it stands.
    void repos();
    /// Takes the list back to its top, for a new run.
    void reset();
    /// Shows what a sale has added to the workers' earnings.
    void eframe_z();
    void show_find(int worker, int metal, bool critical);
    void show_progres_all_worker_dig();

private:
    void InitScreen() override;
    void add_invitation();
    void add_footer();
    void add_scroll_bar();
    void click_new_hire();
    void refresh_hire_button();
    void follow_list();

    scr2_zone_move* zone_move = nullptr;
    /// Stands in for the list while that is empty.
    Screen* invitation_ = nullptr;
    runtime::TextField* text_bottom = nullptr;
    LabelledButton* button_bottom = nullptr;
    runtime::TextField* text_button_bottom = nullptr;
    /// In the desktop layout only.
    Uni_scroll* scroll_bar_ = nullptr;
    /// While the list glides to a new worker.
    bool inst_repos = false;
};
