/*
 * Sets up a new game by running the init() of one part of the economy after another.
 */
#include "model/model.h"

#include "model/altars/l_planet.h"
#include "model/digging/l_scr_1.h"
#include "model/market/l_scr_4.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_card_p.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_new_gem_idle.h"
#include "model/workers/l_scr_2.h"

void model::init() {
    L_essenc::init();
    L_planet::init();
    show_res::init();
    L_scr_3::init();
    L_scr_2::init();
    L_scr_1::init();
    // Works out the price means from altar effects, so the altar table must be built by now.
    L_scr_4::init();
    L_new_gem_idle::inti();
    L_card_p::init();
    real_market_l::init();
    Kirka::init();
}
