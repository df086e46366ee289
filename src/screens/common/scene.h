#pragma once

class Bonus_after_pickaxes;
class Bonus_metalls_scr1;
class Game_main;
class Uni_core_text;
class Uni_image;
class bonus_12_hour;
class bonus_ad_2hour;
class buy_new_kirka_sprite;
class details_fon_screen;
class info_about_ess;
class menu_sprite;
class planet_scr;
class scr1_sprite;
class scr2_sprite;
class scr3_sprite;
class scr3_sprite_prestige;
class scr_new_gem_idle;

namespace runtime {
class DisplayObject;
}

/// How the screens find each other. The root scene fills these in as it builds, so a screen may use them in its
/// handlers but not while it is being built itself.
namespace scene {

/// The picture of the mine behind everything.
inline Uni_image* te2 = nullptr;

inline scr1_sprite* scr1 = nullptr;
inline scr2_sprite* scr2 = nullptr;
inline scr3_sprite* scr3 = nullptr;
inline scr3_sprite_prestige* scr3_prestige = nullptr;
inline planet_scr* scr_planet = nullptr;
inline menu_sprite* scr_menu = nullptr;

inline buy_new_kirka_sprite* buy_new_kirka = nullptr;
inline info_about_ess* _info_about_ess = nullptr;
inline details_fon_screen* details_info_real_market = nullptr;

inline scr_new_gem_idle* scr_gem_idle = nullptr;
inline bonus_12_hour* bonus_get_12 = nullptr;
inline bonus_ad_2hour* bonus_ad2h = nullptr;
inline Bonus_after_pickaxes* bonus_after_pick = nullptr;
inline Bonus_metalls_scr1* bonus_gems_scr1 = nullptr;

/// Open how-to-play, and the dialog about essences.
void show_help();
void show_essences_info();

}  // namespace scene

namespace Main {

inline Game_main* game = nullptr;
/// The frame rate, hidden until the title menu's corner is tapped.
inline Uni_core_text* fps_text = nullptr;
/// The logo splash and the loading screen. Whoever creates one sets this, and the root scene hides it in time.
inline runtime::DisplayObject* splash_scr = nullptr;
inline runtime::DisplayObject* start_scr = nullptr;

}  // namespace Main
