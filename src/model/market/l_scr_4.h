#pragma once

#include "model/counts.h"

/// The metal market. Every three seconds each price takes a random step that leans toward its mean, and auto-sell
/// runs. Crystals and two altars raise the means. Prices are not saved.
namespace L_scr_4 {

/// Each metal's fixed base price, its mean price, and the price at which it sells now.
inline MetalAmounts array_price_all_gem_midl_const{};
inline MetalAmounts array_price_all_gem_midl{};
inline MetalAmounts array_price_all_gem_now{};

/// While 1, each step sells the metals that stand above their mean.
inline int auto_sell_best_prise = 1;
/// While 1, each step sells everything.
inline int auto_sell_any_prise = 0;

void init();
/// Puts every price at its mean, for the altars and crystals of this moment.
void init_after_load();

/// For every active frame.
void enterframe();
/// One random step of every price.
void new_price();

/// Sells the player's and every hired worker's stock at the present price. `total_res` is not refreshed.
void sell(int metal);
void sell_all();

/// Each flips its own switch and turns the other off.
void toggle_best_price();
void toggle_any_price();

}  // namespace L_scr_4
