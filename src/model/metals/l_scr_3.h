#pragma once

#include <array>

#include "model/counts.h"

/// Yield upgrades, bought with money for one metal at a time. The k-th upgrade adds k to what each dig of that metal
/// yields. A prestige reset clears them.
namespace L_scr_3 {

/// The three arrays hold metal n at index n - 1.
inline std::array<int, kMetalCount> gem_bonus_count_upgrade_count{};
inline std::array<double, kMetalCount> gem_bonus_count{};
/// Only saved and restored.
inline std::array<double, kMetalCount> gem_bonus_cost{};

/// How many upgrades one purchase buys.
enum class Batch { One = 1, Ten = 10 };
inline Batch mode_button = Batch::One;

void init();

inline int upgrades_bought(int metal) {
    return gem_bonus_count_upgrade_count[metal - 1];
}

/// What every dig of the metal is multiplied by.
inline double yield_factor(int metal) {
    return 1 + gem_bonus_count[metal - 1];
}

/// The price of one purchase in the present mode, and what it adds to the yield factor.
double upgrade_price(int metal);
double upgrade_gain(int metal);

/// All of the batch or, answering false, none of it.
bool buy_upgrade(int metal);

}  // namespace L_scr_3
