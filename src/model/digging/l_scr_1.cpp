/*
 * Turns a tap into stocked metal. click() swings the player's pickaxe and passes a found metal to
 * get_gem(), which multiplies the upgraded yield by the card, a critical hit, the altar, the rune
 * and the shop bonuses in turn, then records the result in the last-tap fields.
 */
#include "model/digging/l_scr_1.h"

#include "core/main_param.h"
#include "model/altars/l_planet.h"
#include "model/digging/dig.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/percent.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"

namespace L_scr_1 {

void init() {
    res = {};
}

void click() {
    // Cleared first, because get_gem() does not run when the swing finds nothing.
    count_gem_click = 0;
    if (const int metal = dig::swing(main_param::my_kirka); metal != 0) get_gem(metal);
}

void get_gem(int n) {
    const bool critical = dig::roll_critical();
    double amount = L_scr_3::yield_factor(n) * tap_card_factor();
    if (critical) amount *= dig::critical_factor();
    amount *= water_factor();
    amount = L_essenc::with_rune(amount, main_param::my_kirka, n);
    amount = real_market_l::with_yield_bonuses(amount);

    res[n] += amount;
    show_res::discover(n);
    count_gem_click = amount;
    nomber_gem_click = n;
    crit = critical ? 1 : 0;
}

double tap_card_factor() {
    return model::plus_percent(L_prestige::effect(Card::TapYield));
}

double water_factor() {
    return model::plus_percent(L_planet::effect(Altar::Water));
}

}  // namespace L_scr_1
