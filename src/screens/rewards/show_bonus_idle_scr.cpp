/*
 * Pays through L_new_gem_idle::collect_bonus, not from the prize it is handed, and then clears
 * main_param::pause_now.
 */
#include "screens/rewards/show_bonus_idle_scr.h"

#include "core/main_param.h"
#include "model/workers/l_new_gem_idle.h"

show_bonus_idle_scr::show_bonus_idle_scr()
    : GiftFrame({.caption = Text::YouHaveGot, .ok = kSmallButton, .at = {170, 120}, .own_veil = false}) {}

void show_bonus_idle_scr::pay(const Prize& /*prize*/) {
    L_new_gem_idle::collect_bonus();
    main_param::pause_now = 0;
}
