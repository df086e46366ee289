/*
 * Estimates the hired workers' output over some hours, values it in money, and converts that into
 * an amount of one metal. The chest roll uses the same estimate for money and metals, and the
 * crystal total for crystals. Results stay in shared fields, and each calculation overwrites those
 * of the one before.
 */
#include "model/rewards/l_bonus.h"

#include <algorithm>
#include <cmath>

#include "model/dice.h"
#include "model/market/l_scr_4.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/workers/l_scr_2.h"

namespace L_bonus {
namespace {

constexpr double kShortestPeriodMs = 100;
constexpr double kWorstLuck = 0.5;
constexpr double kFewestMetals = 100;

constexpr int kCommonChest = 1;
/// A chest's rolls, in percent, must be above these.
constexpr double kRollForRarerChest = 90;
constexpr double kRollForCrystals = 80;
constexpr double kRollForMetals = 40;
constexpr double kChestCrystalShare = 0.05;
constexpr double kFewestChestCrystals = 10;

void add_output(int pickaxe, double digs) {
    // Points the shared chance spans at this worker's pickaxe, and they stay there afterwards.
    Kirka::set_nomer_kirka(pickaxe);
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        // 1800 digs at a chance of 20 percent and a yield factor of 1.5 are expected to bring 540.
        // Luck then scales that for each worker and metal separately.
        const double expected = digs * Kirka::kirka_array_veroyatnost_2[metal] / 100 * L_scr_3::yield_factor(metal);
        new_gem[metal] += runtime::round_half_up(expected * dice::from(kWorstLuck, 1));
    }
}

}  // namespace

void calculate_gem(double hour) {
    const MetalAmounts& prices = L_scr_4::array_price_all_gem_midl_const;
    // A period of 2000 ms makes 1800 digs an hour. The lower limit also keeps a period of 0 from
    // dividing by zero.
    const double digs = hour * kHourMs / std::max(L_prestige::effect(Card::WorkerSpeed), kShortestPeriodMs);

    // Cleared first, because add_output() adds to what is there.
    new_gem = {};
    for (const people_array_item& worker : L_scr_2::hired()) add_output(worker.kirka_level, digs);

    get_many = 0;
    for (int metal = 1; metal <= kMetalCount; ++metal) get_many += new_gem[metal] * prices[metal];
    show_r = gift_metal();
    // A worth of 5,000 at a price of 20 pays 251. A worth of 1,000 would pay 51 and is raised to
    // 100, as is the 0 of a player with no workers.
    count_gem = std::max(kFewestMetals, runtime::round_half_up(get_many / prices[show_r]) + 1);
}

int gift_metal() {
    return std::max(1, show_res::highest_discovered());
}

void open_chest(int n) {
    get_bonus(dice::percent() > kRollForRarerChest ? n + 1 : n);
}

void get_bonus(int n) {
    if (n != kCommonChest) return;

    const double roll = dice::percent();
    // A roll of 85 gives crystals, 60 gives metals and 40 gives money.
    if (roll > kRollForCrystals) {
        const double crystals = L_prestige::total_count_prestige + L_prestige::bonus_count_prestige;
        type = Contents::Crystals;
        // 450 crystals give 22.5, rounded down to 22; small balances still get 10.
        count_award = std::max(kFewestChestCrystals, std::floor(kChestCrystalShare * crystals));
    } else {
        type = roll > kRollForMetals ? Contents::Metals : Contents::Money;
        // One hour's output serves both kinds: money pays `get_many`, metals pay `count_gem` of
        // `show_r`.
        calculate_gem();
    }
}

}  // namespace L_bonus
