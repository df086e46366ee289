/*
 * Makes the random decisions of a dig and supplies its factors. One percent roll picks the metal
 * and is then held against the pickaxe's essence chance, so a low roll can bring both. Essences
 * are credited and announced here, while the metal is only returned, for the caller to stock.
 */
#include "model/digging/dig.h"

#include <cmath>

#include "model/altars/l_planet.h"
#include "model/dice.h"
#include "model/listener.h"
#include "model/percent.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/special_shop/real_market_l.h"

namespace dig {
namespace {

constexpr double kSmallestEssenceFind = 0.5;
constexpr double kEssenceFindSpread = 2;
constexpr double kEnchantmentFactor = 1.5;

/// Not plus_percent(): x * 0.01 and x / 100 can differ in the last bit, and essence finds are rounded.
double essence_bonus(double percent) {
    return 1 + percent * 0.01;
}

void find_essences() {
    const double found = dice::from(kSmallestEssenceFind, kEssenceFindSpread) * wind_factor() *
                         essence_bonus(L_prestige::effect(Card::EssenceYield));
    // Rounded before the enchantment and cut after it: at a factor of 1.5, a find of 1 stays 1 and
    // a find of 3 becomes 4.
    const double amount = std::trunc(runtime::round_half_up(found) * enchantment_factor());
    L_planet::meteor += amount;
    model::listener().essences_found(amount);
}

}  // namespace

int swing(int pickaxe) {
    const double roll = dice::percent();
    const int metal = Kirka::metal_for_roll(pickaxe, roll);
    if (metal != 0 && roll < Kirka::meteorit_veroyatnost[pickaxe]) find_essences();
    return metal;
}

bool roll_critical() {
    return dice::percent() < L_prestige::effect(Card::CriticalChance);
}

double critical_factor() {
    return model::plus_percent(L_prestige::effect(Card::CriticalSize));
}

double wind_factor() {
    return essence_bonus(L_planet::effect(Altar::Wind));
}

double enchantment_factor() {
    return real_market_l::factor(Item::EnchantedEssence, kEnchantmentFactor);
}

}  // namespace dig
