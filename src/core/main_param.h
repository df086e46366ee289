#pragma once

#include <string>

#include "core/settings.h"

/// What the whole game shares: the player's purse and pickaxe, the gift clocks, the language, and the flags by which
/// the model and the screens ask the root scene for an overlay.
namespace main_param {

inline double total_many = 0;
/// Lifetime earnings, which a prestige reset keeps.
inline double total_earned_many = 0;
/// The player's pickaxe, 1 to 63.
inline int my_kirka = 1;

/// When a worker last dug: time away is counted from here.
inline double now_time = 0;
/// When the 12-hour gift was last drawn.
inline double prize_time_game = 0;
/// The clock of the two-hour gift.
inline double prize_time_game_ad = 0;

/// A save with a lower `version` has not seen the what's-new dialog.
inline constexpr int version_const = 113;
inline double version = version_const;
/// Only saved and restored.
inline int poproshaika = 0;

inline std::string font_main_name = "Cocogoose";
inline std::string this_lang = "us";

inline constexpr const char* file_save_air = "rsweks2.bin2";
/// 1 once the save has been loaded or the backup looked for. Nothing is saved before that.
inline int loads_now = 0;

/// Whether Halvercrest, the studio's other game, is on this device.
enum class Sibling { Unknown = 0, Installed = 1, NotInstalled = 2, Asking = 3 };
inline Sibling xorv_install = Sibling::Unknown;
inline constexpr const char* kSiblingPackage = "viz.uze.dodarerarav";

/// Workers dig in silence while this is 1.
inline int pause_now = 1;
/// 1 while how-to-play is open.
inline int show_help = 0;
/// Raised by a prestige reset; the root scene then returns to the mine.
inline int click_prestig = 0;

/// The wait popup and the four advert notices: none to show, none just now, not watched to the end, failed to load.
inline int wait_plz = 0;
inline int no_ad = 0;
inline int no_ad_unav = 0;
inline int no_ad_dism = 0;
inline int no_ad_fail = 0;

/// Display styles: a worker's find, a worker's progress bar, the "auto-sell" label and an essence find.
inline int worker_animate_1 = 3;
inline int worker_animate_2 = 2;
inline int left_auto_sell = 2;
inline int meteor_animation = 2;

inline constexpr const char* analytics_key = settings::kAnalyticsKey;

/// Starts a run: no money, the first pickaxe, no time away.
void init();

}  // namespace main_param
