#pragma once

#include "core/shell.h"

/// What a rewarded advert pays for. The numbers are the codes that an advert service hands back.
enum class Placement {
    None = 0,
    OfflineBonus = 1,
    AltarDiscount = 3,
    InstantTakeOut = 4,
    InstantFusion = 5,
    PickaxeGift = 7,
    HundredRuneFusion = 8,
    BonusMetals = 9,
    PremiumCoins = 10,
};

enum class AdvertType { Rewarded = 0, Interstitial = 1 };

/// The advert surface. No advert service stands behind it: a request is noted and nothing more.
namespace Main {

/// Start-up turns adverts off, and the advert-free mode and interstitial requests on.
inline int show_ad_or_not = 1;
inline int vip_ad_mode = 0;
inline int only_interstitial = 0;

/// 1 once an advert has been asked for.
inline int show_rekl = 0;
/// The reward that the next granted advert pays.
inline Placement place_ad = Placement::None;
/// While 1, a granted reward starts a four-minute wait at `last_time_4_minuts`.
inline int four_minuts_key = 0;
inline double last_time_4_minuts = 0;

/// Whether screens take their advert-free layouts and timers are the short ones.
inline bool advert_free() {
    return desk == 1 || show_ad_or_not == 0;
}

/// Whether an advert service is there to be asked. The game connects none; tests and the gallery set this to reach
/// the offers that need one.
inline bool advert_service_connected = false;

inline bool can_i_show_ads() {
    return advert_service_connected;
}

/// Whether a screen may offer something in return for an advert.
inline bool offers_adverts() {
    return !advert_free() && can_i_show_ads();
}

/// Only notes the request. The arguments are for an advert service, which would set `place_ad` before it rewards.
inline void show_adver(AdvertType /*type*/, Placement /*place*/ = Placement::None) {
    show_rekl = 1;
}

/// For the actions after which an interstitial advert may be shown.
inline void ask_for_interstitial() {
    if (only_interstitial == 1) show_adver(AdvertType::Interstitial);
}

inline void show_helper_ad_9() {
    show_adver(AdvertType::Rewarded, Placement::BonusMetals);
}

}  // namespace Main
