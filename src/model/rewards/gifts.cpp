/*
 * Works out prizes and pays them. The draws return a `Prize` and leave the player's balances
 * alone, and grant() adds it to the money, metals, runes or crystals. The 12-hour gift does both
 * in one call, while the other prizes wait for a separate grant(). Metal prizes and chests pass
 * through the shared results of `L_bonus`, so they must be read straight after the calculation
 * that made them.
 */
#include "model/rewards/gifts.h"

#include <algorithm>
#include <cmath>

#include "core/main_param.h"
#include "core/shell.h"
#include "model/dice.h"
#include "model/digging/l_scr_1.h"
#include "model/listener.h"
#include "model/metals/l_scr_3.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/rewards/l_bonus.h"
#include "model/runes/l_essenc.h"

namespace gifts {
namespace {

constexpr double kGiftIntervalMs = 12 * L_bonus::kHourMs;
constexpr double kTwoHoursMs = 2 * L_bonus::kHourMs;

constexpr double kHoursOfMetals = 3;
/// A crystal prize is what this much more in lifetime earnings would bring.
constexpr double kEarningsGrowth = 1.03;
constexpr double kFewestCrystals = 10;
constexpr double kShareOfRunesHeld = 0.1;

constexpr double kTapsInMineGift = 200;
constexpr double kSmallestMineGift = 500;
constexpr double kMineGiftHalvedAbove = 10'000;

Prize draw_metals() {
    // Must come first: bonus_metals() only reads what this leaves behind.
    L_bonus::calculate_gem(kHoursOfMetals);
    return bonus_metals();
}

Prize draw_crystals() {
    const double millions = L_prestige::millions_earned();
    // At 1,000,000 million earned and nothing spent, 3 percent more raises the crystals from 998
    // to 1012, a prize of 14. Smaller results are lifted to 10.
    const double growth = L_prestige::crystals_for_millions(kEarningsGrowth * millions) -
                          L_prestige::spend_count_prestige - L_prestige::crystals_for_millions(millions);
    return {.kind = Prize::Kind::Crystals, .amount = std::max(kFewestCrystals, growth)};
}

/// Of a kind below the player's best, and the more the weaker it is.
Prize draw_runes() {
    if (const int revealed = L_essenc::highest_obtained(); revealed > 0) nomer_ess_temp = revealed;
    const int best = nomer_ess_temp;

    const int kind = std::max(1, dice::pick(best));
    // With a best kind of 5, a draw of kind 3 and 45 of it held, this is 4.5 + 1 + 8, rounded down
    // to 13. Kind 1 would have 32 in place of the 8.
    const double amount = kShareOfRunesHeld * L_essenc::essenc_array[kind].count + 1 + std::pow(2, best - kind + 1);
    return {Prize::Kind::Runes, kind, std::floor(amount)};
}

}  // namespace

bool is_due() {
    // At exactly 0 the gift is not due yet.
    return time_left_ms() < 0;
}

double time_left_ms() {
    return main_param::prize_time_game + kGiftIntervalMs - Main::now_date_time;
}

std::optional<Prize> open_twelve_hour_gift() {
    if (!is_due()) return std::nullopt;
    // Counts from now and not from the moment the gift fell due, so a long absence yields one gift
    // and not several.
    main_param::prize_time_game = Main::now_date_time;
    const Prize prize = select_award();
    grant(prize);
    return prize;
}

Prize select_award() {
    // Runes have to stand last, because a choice among two leaves out the last entry.
    constexpr std::array kDraws{draw_metals, draw_crystals, draw_runes};
    const int choices = L_essenc::open_es_scr == 1 ? 3 : 2;
    return kDraws[dice::pick(choices)]();
}

Prize pickaxe_refund() {
    return {.kind = Prize::Kind::Money, .amount = Buy_new_kirka::price_number_for_bonus};
}

Prize mine_metals() {
    const int metal = L_bonus::gift_metal();
    const double taps =
        kTapsInMineGift * L_scr_3::yield_factor(metal) * L_scr_1::tap_card_factor() * L_scr_1::water_factor();
    const double amount = std::max(kSmallestMineGift, taps);
    // A combined factor of 2 gives 400, raised to 500. A factor of 60 gives 12,000, halved to
    // 6,000, while exactly 10,000 is paid in full.
    return {Prize::Kind::Metal, metal, amount > kMineGiftHalvedAbove ? amount / 2 : amount};
}

Prize bonus_metals() {
    return {Prize::Kind::Metal, L_bonus::show_r, L_bonus::count_gem};
}

Prize open_chest() {
    // Sets the type and the amounts that the cases below read.
    L_bonus::open_chest(1);
    switch (L_bonus::type) {
        case L_bonus::Contents::Money: return {.kind = Prize::Kind::Money, .amount = L_bonus::get_many};
        case L_bonus::Contents::Crystals: return {.kind = Prize::Kind::Crystals, .amount = L_bonus::count_award};
        default: return bonus_metals();
    }
}

void grant(const Prize& prize) {
    switch (prize.kind) {
        // Goes past purse::earn(), so gifted money does not count toward crystals.
        case Prize::Kind::Money: main_param::total_many += prize.amount; break;
        case Prize::Kind::Metal: L_scr_1::res[prize.number] += prize.amount; break;
        case Prize::Kind::Runes: L_essenc::gain(prize.number, prize.amount); break;
        case Prize::Kind::Crystals:
            L_prestige::gift_crystals(prize.amount);
            // Told after the crystals are added, so the listener finds the new balance.
            model::listener().crystals_gifted();
            break;
    }
}

void grant_two_hour_gift(const Prize& prize) {
    // Moves the clock on from its old value, not from the present time.
    main_param::prize_time_game_ad += kTwoHoursMs;
    grant(prize);
}

}  // namespace gifts
