#pragma once

#include "model/counts.h"

/// Bonus metals: some hours of the workers' output, valued at base prices and paid in the best metal discovered.
/// It also rolls the bonus chest. It only works prizes out; `gifts` pays them.
namespace L_bonus {

inline constexpr double kHourMs = 3'600'000;

/// The last calculation: what the workers would dig, what that is worth, and the metal and amount to pay.
inline MetalAmounts new_gem{};
inline double get_many = 0;
inline int show_r = 1;
inline double count_gem = 1;

/// 1 while the chest screen is up.
inline int visible = 0;
/// What the last chest held, and how many crystals if it held those.
enum class Contents { Nothing = 0, Money = 1, Metals = 2, Crystals = 3 };
inline Contents type = Contents::Nothing;
inline double count_award = 0;

void calculate_gem(double hour = 1);

/// The metal in which gifts are paid: the best discovered, or metal 1.
int gift_metal();

/// Opens a chest of rarity `n`, which one time in ten turns out rarer.
void open_chest(int n);
/// Only rarity 1 has prizes. Any other leaves the last prize as it was.
void get_bonus(int n);

}  // namespace L_bonus
