#pragma once

#include <vector>

/// The seven sets in which runes are bought for crystals. A dearer set holds more runes and better ones, drawn at
/// random; the Moon altar gives each a chance of being one kind better still.
namespace rune_sets {

/// Sets are numbered from 1.
inline constexpr int number_sets = 7;

double price(int set);
bool can_afford(int set);
/// How many more crystals the set needs.
double shortfall(int set);

/// Charges for the set and stocks its runes. The result is their kinds as drawn; empty when crystals are short.
std::vector<int> buy(int set);

/// Draws and stocks one rune, and answers its kind. Every lower kind counts as obtained too.
int gen_one_es(int set);

}  // namespace rune_sets
