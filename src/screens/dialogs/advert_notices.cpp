/*
 * Keeps five hidden notices in step with integer flags in `main_param`. Other code raises a flag,
 * `follow_flags` shows the matching notice, and the notice's OK action sets the flag back to 0
 * through a captured reference.
 */
#include "screens/dialogs/advert_notices.h"

#include "core/adverts.h"
#include "core/main_param.h"
#include "screens/common/countdown.h"

namespace {

constexpr double kWaitMs = 240'000;

}  // namespace

void AdvertNotices::InitScreen() {
    idle_no_ad = &add_notice(Text::AdvertNotAvailable, main_param::no_ad);
    no_ad_u = &add_notice(Text::NoAdvertNow, main_param::no_ad_unav);
    no_ad_d = &add_notice(Text::AdvertNotFinished, main_param::no_ad_dism);
    no_ad_f = &add_notice(Text::AdvertFailedToLoad, main_param::no_ad_fail);
    wait_plz = &add_notice(Text::WaitPlease, main_param::wait_plz, true);
}

Notice& AdvertNotices::add_notice(Text message, int& flag, bool has_countdown) {
    // The action keeps a reference to the flag, not its value, so the flag has to outlive the
    // notice.
    return add_hidden<Notice>(
        {}, Notice::Settings{.message = message, .has_footnote = has_countdown, .on_ok = [&flag] { flag = 0; }});
}

void AdvertNotices::follow_flags() {
    idle_no_ad->set_visible(main_param::no_ad == 1);
    // Starts the pause afresh on each call; the loop below can only raise it again.
    main_param::pause_now = main_param::no_ad == 1 ? 1 : 0;
    for (const auto& [notice, flag] : {std::pair{no_ad_u, main_param::no_ad_unav},
                                       {no_ad_d, main_param::no_ad_dism},
                                       {no_ad_f, main_param::no_ad_fail}}) {
        // A lowered flag hides nothing here. Only `idle_no_ad` follows its flag both ways.
        if (flag != 1) continue;
        notice->show();
        main_param::pause_now = 1;
    }
    if (main_param::wait_plz == 1) count_down_wait();
}

void AdvertNotices::count_down_wait() {
    // Four minutes from the stored time: when 60,000 ms have passed, 180,000 remain. At exactly 0
    // the notice still shows, and below 0 it is closed as if by OK.
    const double rest = Main::last_time_4_minuts + kWaitMs - Main::now_date_time;
    if (rest < 0) return wait_plz->click_ok();
    wait_plz->set_footnote(countdown::minutes_and_seconds(rest));
    wait_plz->show();
}

void AdvertNotices::dismiss() {
    for (Notice* notice : {idle_no_ad, no_ad_u, no_ad_d, no_ad_f}) notice->click_ok();
}
