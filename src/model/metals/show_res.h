#pragma once

#include <array>

#include "model/counts.h"

/// Which metals the lists show. A metal is discovered by finding it, and discovery then spreads down to metal 1.
/// Metals that no pickaxe in use can find any more drop off the top of the lists.
namespace show_res {

/// 1 for a discovered metal. Metal n is at index n - 1.
inline std::array<double, kMetalCount> res_open{};
/// How many of the lowest metals the lists skip, as of the last get_minimum_gem().
inline int minimum_gem = 0;

void init();
/// Spreads discovery one metal down.
void ef();
void get_minimum_gem();

inline bool is_discovered(int metal) {
    return res_open[metal - 1] == 1;
}

inline void discover(int metal) {
    res_open[metal - 1] = 1;
}

/// 0 while nothing is discovered.
int highest_discovered();
int discovered_count();

}  // namespace show_res
