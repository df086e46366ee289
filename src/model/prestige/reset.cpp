/*
 * Carries out the prestige reset in a fixed order: crystals are collected, the run's state is
 * cleared, and the new run's starting values are written over the cleared ones. The listener is
 * told last, when the new run is complete.
 */
#include <algorithm>

#include "core/main_param.h"
#include "model/altars/l_planet.h"
#include "model/digging/l_scr_1.h"
#include "model/listener.h"
#include "model/market/l_scr_4.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/workers/l_new_gem_idle.h"
#include "model/workers/l_scr_2.h"

namespace L_prestige {
namespace {

void collect_crystals() {
    // Ice multiplies only the gain: 40 held, a total of 50 and 20 percent make 52. The maximum
    // below keeps the crystals held when the last calculated total is lower.
    const double ice_bonus = (total_count_prestige - now_count_prestige2) * L_planet::effect(Altar::Ice) / 100;
    now_count_prestige2 = std::max(now_count_prestige2, total_count_prestige + ice_bonus);
}

void clear_run() {
    L_scr_1::init();
    L_scr_2::init();
    L_scr_3::init();
    show_res::init();
    main_param::init();
    // Forgets only what was bought; revealed pickaxes and the runes set into them stay.
    Kirka::reset_kirka_have();
    L_scr_4::init();
    L_new_gem_idle::visible_it = 0;
}

void start_run() {
    // Set directly and not through purse::earn(), so starting money adds nothing to lifetime
    // earnings.
    main_param::total_many = effect(Card::StartMoney);
    main_param::my_kirka = start_kirka;
    L_scr_2::open_people = free_worker;
    // The right-hand side is the card's level in `L_prestige`, not the field of the same name
    // being set.
    L_scr_2::free_worker = free_worker;
    L_scr_2::bonus_worker = 0;
}

}  // namespace

void reset_and_get_prestige() {
    collect_crystals();
    clear_run();
    start_run();
    main_param::click_prestig = 1;
    model::listener().run_was_reset();
}

}  // namespace L_prestige
