#pragma once

#include <span>

#include "model/counts.h"

/// The 63 pickaxes: which metals each one finds and how often, its chance of essences, and what the player has done
/// with it. A rune belongs to a pickaxe's number, so it serves everybody who holds that pickaxe.
namespace Kirka {

/// The first pickaxe that finds essences. Revealing it opens the altars.
inline constexpr int kFirstEssencePickaxe = 8;

/// 1 once the player could afford the pickaxe. A prestige reset keeps it.
inline Numbered<double, kPickaxeCount> open_kirk{};
/// 1 once the pickaxe was bought in this run, for anybody.
inline Numbered<double, kPickaxeCount> have_kirk{};
/// The kind of rune set into the pickaxe, 1 to 9, or 0.
inline Numbered<int, kPickaxeCount> es_kirk_array{};
/// When the take-out of that rune began, or 0.
inline Numbered<double, kPickaxeCount> es_kirk_time_array{};

/// The chance in percent that a dig also finds essences.
inline Numbered<double, kPickaxeCount> meteorit_veroyatnost{};
/// The chance in percent that a dig finds a metal: [pickaxe][metal].
inline Numbered<MetalAmounts, kPickaxeCount> kirka_array_veroyatnost_3{};

/// The chances of the pickaxe last given to set_nomer_kirka(): of each metal, and of each metal or a better one.
inline std::span<const double> kirka_array_veroyatnost_2;
inline std::span<const double> kirka_array_veroyatnost;

void init();
/// A number that is no pickaxe's finds nothing.
void set_nomer_kirka(int n);
void reset_kirka_have();

inline bool is_revealed(int pickaxe) {
    return open_kirk[pickaxe] == 1;
}

/// 0 while none is. Those below it need not all be revealed: two pickaxes cost less than the ones before them.
int highest_revealed();

/// The run of metals that a pickaxe finds. The first stands at position 1.
int first_metal(int pickaxe);
int last_metal(int pickaxe);

/// The metal that a roll in [0, 100) finds, or 0. Low rolls find the best metals.
int metal_for_roll(int pickaxe, double roll);

}  // namespace Kirka
