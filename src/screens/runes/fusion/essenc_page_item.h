#pragma once

#include "screens/common/screen.h"

class WaitClock;

/// One kind of rune on the fusion page: how many the player holds, and a Fuse button that gives way to a countdown
/// while a fusion runs. The last kind has only its count.
class essenc_page_item final : public Screen {
public:
    essenc_page_item(int kind, Action on_too_few, Action on_fused);

    /// Brings the figures up to date, and slides the countdown in if a fusion runs.
    void redraw();
    /// Finishes a fusion that is due.
    void ef();
    /// The count, and of a running fusion its ratio and the time left.
    void show_figures();
    /// For when the kind's fusion has just delivered.
    void show_finished();

private:
    struct Layout;

    void InitScreen() override;
    void add_fusion_controls(const Layout& layout);
    void bt_merge_click();
    void bt_instant_click();
    void show_idle();
    void show_running();

    int nomer;
    Action on_too_few_;
    Action on_fused_;
    runtime::TextField* count_ = nullptr;
    LabelledButton* fuse_ = nullptr;
    /// Only in the advert layout.
    LabelledButton* instantly_ = nullptr;
    Uni_image* ratio_ = nullptr;
    WaitClock* clock_ = nullptr;
};
