#pragma once

#include "screens/common/notice.h"

/// What the player is told when an advert cannot be shown, or has to be waited for. Each notice follows its flag in
/// `main_param`.
class AdvertNotices final : public Screen {
public:
    /// For every active frame: shows the notices whose flags are up. The game is paused exactly while one is.
    void follow_flags();
    /// Drops the flags of the four advert notices and hides them.
    void dismiss();

    /// None to show, none just now, not watched to the end, failed to load.
    Notice* idle_no_ad = nullptr;
    Notice* no_ad_u = nullptr;
    Notice* no_ad_d = nullptr;
    Notice* no_ad_f = nullptr;

private:
    void InitScreen() override;
    Notice& add_notice(Text message, int& flag, bool has_countdown = false);
    void count_down_wait();

    Notice* wait_plz = nullptr;
};
