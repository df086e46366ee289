#pragma once

#include <array>

#include "model/counts.h"

/// The balance of runes: what each kind multiplies by, and what each set costs and holds.
namespace rune_table {

/// Kinds 1 to 9, by position 1 to 6.
inline constexpr std::array<std::array<double, kPositionCount>, kRuneKindCount> kMultipliers{{
    {2, 1, 1, 1, 1, 1},
    {3, 2, 1, 1, 1, 1},
    {5, 3, 2, 1, 1, 1},
    {9, 6, 3, 2, 1, 1},
    {13, 10, 7, 4, 2, 1},
    {14, 15, 20, 15, 8, 3},
    {15, 20, 35, 20, 15, 8},
    {25, 40, 50, 50, 35, 20},
    {35, 70, 95, 120, 80, 50},
}};

inline constexpr double kRollLimit = 1000;

struct Set {
    double price;
    int runes;
    /// For kinds 1 to 9: a roll gives the first kind whose bound it is below.
    std::array<double, kRuneKindCount> bounds;
};

inline constexpr std::array<Set, 7> kSets{{
    {990, 5, {900, 995, kRollLimit}},
    {350'000, 6, {250, 900, 995, kRollLimit}},
    {9.5e7, 7, {150, 250, 900, 995, kRollLimit}},
    {8e9, 8, {10, 150, 250, 950, kRollLimit}},
    {2.5e12, 9, {5, 10, 150, 250, 950, kRollLimit}},
    {9.5e14, 9, {0, 5, 10, 150, 250, 950, 998, kRollLimit}},
    {5e18, 9, {0, 0, 5, 10, 150, 300, 940, 998, kRollLimit}},
}};

}  // namespace rune_table
