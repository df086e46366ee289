#pragma once

#include "screens/common/screen.h"

class Notice;
class essenc_page_zone;

/// The fusion page, where ten runes become one of the next kind, or a hundred become ten. Fusions finish whether
/// the page is shown or not.
class essenc_page_scr final : public Screen {
public:
    /// `on_fused` runs when a fusion has delivered its runes.
    explicit essenc_page_scr(Action on_fused) : on_fused_(std::move(on_fused)) {}

    void redraw();
    /// For every frame.
    void ef();

    /// The advert rewards.
    void get_helper_bonus();
    void get_reward_ess();

private:
    void InitScreen() override;

    Action on_fused_;
    essenc_page_zone* zone = nullptr;
    Notice* es_page_alert = nullptr;
};
