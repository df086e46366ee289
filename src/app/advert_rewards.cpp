/*
 * Turns the outcome of a rewarded advert into its effect on the game. A granted advert clears the
 * notices, may start the four-minute wait, and pays by `place_ad`, which has to be set before the
 * grant arrives. A declined or unavailable one pays nothing and only raises its flag and its
 * notice. The handlers work through `game`, and several rewards through a screen in `scene`, so
 * the scene must be built first.
 */
#include "app/application.h"
#include "core/adverts.h"
#include "core/main_param.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_new_gem_idle.h"
#include "screens/common/scene.h"
#include "screens/dialogs/advert_notices.h"
#include "screens/game_main.h"
#include "screens/mine/scr1_sprite.h"
#include "screens/rewards/bonus_after_pickaxes.h"
#include "screens/runes/planet_scr.h"

namespace Main {
namespace {

/// These events are logged even while analytics are switched off.
void log_reward(std::string_view event) {
    runtime::device().services().log_analytics_event(event, {});
}

void pay(Placement placement) {
    switch (placement) {
        case Placement::OfflineBonus: L_new_gem_idle::get_more_gems(); break;
        case Placement::AltarDiscount: scene::scr_planet->get_altar_reward(); break;
        case Placement::InstantTakeOut: scene::scr_planet->get_reward_moment_remov(); break;
        case Placement::InstantFusion: scene::scr_planet->get_reward_ess(); break;
        case Placement::PickaxeGift:
            scene::bonus_after_pick->open();
            log_reward("show_ad_succes");
            break;
        case Placement::HundredRuneFusion:
            scene::scr_planet->get_helper_bonus();
            log_reward("show_ad_helper");
            break;
        case Placement::BonusMetals:
            scene::scr1->get_bonuses();
            log_reward("show_ad_succes_bonus_gems");
            break;
        case Placement::PremiumCoins: real_market_l::get_revard_from_ads(); break;
        // A grant with no placement set pays nothing, though onRewardGranted() still takes its
        // other steps.
        case Placement::None: break;
    }
}

}  // namespace

void onRewardGranted() {
    show_rekl = 1;
    game->advert_notices->dismiss();
    // The wait counts from the shell's last clock reading, not from a fresh one.
    if (four_minuts_key == 1) last_time_4_minuts = now_date_time;
    pay(place_ad);
    runtime::device().services().log_advert_event("rewarded_ad_complete");
}

void onRewardDeclined() {
    main_param::no_ad_dism = 1;
    game->advert_notices->no_ad_d->show();
}

void onRewardUnavailable() {
    main_param::no_ad_fail = 1;
    game->advert_notices->no_ad_f->show();
}

}  // namespace Main
