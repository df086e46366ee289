/*
 * Turns the pickaxe table into chances and finds the metal for a roll. init() builds the single
 * and the cumulative chances and must run before any roll, since set_nomer_kirka() only points two
 * shared spans at one row of each table. A roll selects its pickaxe through those same spans, so
 * it also changes what their other readers see.
 */
#include "model/pickaxes/kirka.h"

#include <algorithm>

#include "core/shell.h"
#include "model/pickaxes/pickaxe_table.h"

namespace Kirka {
namespace {

constexpr int kMetalsBelowPickaxe = 4;
constexpr int kMetalsAbovePickaxe = 1;

Numbered<MetalAmounts, kPickaxeCount> cumulative_odds{};

void build_odds(int pickaxe) {
    MetalAmounts& odds = kirka_array_veroyatnost_3[pickaxe];
    const int first = first_metal(pickaxe);
    for (int metal = first; metal <= last_metal(pickaxe); ++metal) {
        odds[metal] = pickaxe_table::kRows[pickaxe - 1].weights[metal - first];
    }

    double sum = 0;
    // Sums from the best metal down. With chances of 5 for the best and 15 for the next, the sums
    // are 5 and 20, so a roll of 12 passes over the best and finds the next.
    for (int metal = kMetalCount; metal >= 1; --metal) {
        sum += odds[metal];
        cumulative_odds[pickaxe][metal] = sum;
    }
}

}  // namespace

void init() {
    open_kirk = {};
    have_kirk = {};
    es_kirk_array = {};
    es_kirk_time_array = {};
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) {
        build_odds(pickaxe);
        meteorit_veroyatnost[pickaxe] = pickaxe_table::kRows[pickaxe - 1].essence_chance;
    }
    set_nomer_kirka(kPickaxeCount);
    Main::key_mobile_ad = 0;
}

void set_nomer_kirka(int n) {
    // Row 0 is never filled, so its chances stay zero and no roll is below them.
    const int row = n >= 1 && n <= kPickaxeCount ? n : 0;
    kirka_array_veroyatnost_2 = kirka_array_veroyatnost_3[row];
    kirka_array_veroyatnost = cumulative_odds[row];
}

void reset_kirka_have() {
    have_kirk = {};
}

int highest_revealed() {
    int pickaxe = kPickaxeCount;
    while (pickaxe > 0 && !is_revealed(pickaxe)) --pickaxe;
    return pickaxe;
}

int first_metal(int pickaxe) {
    // Pickaxe 10 starts at metal 6; pickaxe 3 would start at -1 and is held at 1.
    return std::max(1, pickaxe - kMetalsBelowPickaxe);
}

int last_metal(int pickaxe) {
    return std::min(pickaxe + kMetalsAbovePickaxe, kMetalCount);
}

int metal_for_roll(int pickaxe, double roll) {
    set_nomer_kirka(pickaxe);
    for (int metal = last_metal(pickaxe); metal >= first_metal(pickaxe); --metal) {
        if (roll < kirka_array_veroyatnost[metal]) return metal;
    }
    return 0;
}

}  // namespace Kirka
