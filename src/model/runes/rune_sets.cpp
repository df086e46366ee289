/*
 * Sells runes by the set and draws their kinds at random. buy() takes the crystals first, then
 * gen_one_es() draws each rune from the set's row of bounds, lets the Moon altar raise it, and
 * stocks it in L_essenc. Sets count from 1 and the table from 0.
 */
#include "model/runes/rune_sets.h"

#include <algorithm>

#include "model/altars/l_planet.h"
#include "model/dice.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/l_essenc.h"
#include "model/runes/rune_table.h"

namespace rune_sets {
namespace {

static_assert(rune_table::kSets.size() == number_sets);

const rune_table::Set& contents(int set) {
    return rune_table::kSets[set - 1];
}

int roll_kind(int set) {
    const double roll = dice::below(rune_table::kRollLimit);
    // In set 1 a roll of 950 passes 900 but not 995, so the kind is 2.
    int kind = 1;
    while (kind < kRuneKindCount && roll >= contents(set).bounds[kind - 1]) ++kind;
    return kind;
}

}  // namespace

double price(int set) {
    return contents(set).price;
}

bool can_afford(int set) {
    return L_prestige::can_afford(price(set));
}

double shortfall(int set) {
    return price(set) - L_prestige::crystals();
}

std::vector<int> buy(int set) {
    if (!L_prestige::spend(price(set))) return {};
    std::vector<int> kinds(contents(set).runes);
    for (int& kind : kinds) kind = gen_one_es(set);
    return kinds;
}

int gen_one_es(int set) {
    int kind = roll_kind(set);
    // The strongest kind has nothing above it and stays as it is.
    if (dice::percent() < L_planet::effect(Altar::Moon)) kind = std::min(kind + 1, kRuneKindCount);

    L_essenc::gain(kind, 1);
    for (int lower = 1; lower < kind; ++lower) L_essenc::essenc_array[lower].open = 1;
    return kind;
}

}  // namespace rune_sets
