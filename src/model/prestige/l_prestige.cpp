/*
 * Converts lifetime earnings into crystals and spends crystals on the cards. Earnings and crystals
 * are tied by a square root, so calculate_prestige() goes from money to crystals and
 * earnings_at_root() goes back. The goal and the outlook read `total_count_prestige`, which is
 * only as fresh as the last calculation. A purchase moves crystals from held to spent and then
 * raises the card's level field.
 */
#include "model/prestige/l_prestige.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/main_param.h"
#include "core/shell.h"
#include "model/altars/l_planet.h"
#include "runtime/arithmetic.h"

namespace L_prestige {
namespace {

/// Crystals go by the square root of the millions earned, less a head start.
constexpr double kMillion = 1e6;
constexpr double kHeadStart = 2;
constexpr double kMillionsForFirstCrystal = 10;
/// Above these earnings one more crystal is too small a goal to name.
constexpr double kPercentGoalEarnings = 1e14;
constexpr int kCalculated = 2;

struct CardField {
    int* level;
    std::string_view analytics_name;
};

// In the order of `Card`, because field() finds an entry by the card's number less one.
constexpr std::array<CardField, kCardCount> kCardFields{{
    {&start_many, "start_many"},
    {&start_kirka, "start_kirka"},
    {&free_worker, "free_worker"},
    {&speed_work, "speed_work"},
    {&sale_kirk, "sale_kirk"},
    {&bonus_click, "bonus_click"},
    {&crit_bonus_find, "crit_find"},
    {&crit_bonus_count, "crit_count"},
    {&bonus_meteor, "bonus_meteor"},
}};

const CardField& field(Card card) {
    return kCardFields[static_cast<int>(card) - 1];
}

// The way back from a root to money: a root of 12 stands for 144 million, which brings 12 - 2 = 10
// crystals while none are spent.
double earnings_at_root(double root) {
    return root * root * kMillion;
}

void raise_earnings_to(double earnings) {
    main_param::total_earned_many = std::max(main_param::total_earned_many, earnings);
}

/// The square root of the millions that `total_count_prestige` stands for.
double root_of_total() {
    return total_count_prestige + kHeadStart + spend_count_prestige;
}

// Needs a fresh `total_count_prestige`, since both goals start from its root. With 3 crystals and
// none spent the root is 5, so one more crystal aims at 6 * 6 = 36 million, less what is already
// earned.
std::optional<Goal> next_goal() {
    const double earned = main_param::total_earned_many;
    if (earned > kPercentGoalEarnings) {
        return Goal{earnings_at_root(root_of_total() * 1.01) - earned, total_count_prestige * 0.01, true};
    }
    if (earned > kMillionsForFirstCrystal * kMillion) {
        return Goal{earnings_at_root(root_of_total() + 1) - earned, 1, false};
    }
    return std::nullopt;
}

}  // namespace

// Held and spent change by the same amount, so their sum, on which root_of_total() rests, stays as
// it was.
bool spend(double price) {
    if (!can_afford(price)) return false;
    spend_count_prestige += price;
    now_count_prestige2 -= price;
    return true;
}

void gift_crystals(double amount) {
    // Brings the total up to date before the gift is added. For a new player a gift of 10 then
    // gives a root of 12, and earnings rise to 144 million.
    calculate_prestige();
    total_count_prestige += amount;
    now_count_prestige2 += amount;
    raise_earnings_to(earnings_at_root(root_of_total()));
}

double crystals_for_millions(double millions) {
    // Negative below 4 million: one million gives 1 - 2 = -1. Callers have to set their own lower
    // limit.
    return std::floor(std::sqrt(millions) - kHeadStart);
}

double millions_earned() {
    return main_param::total_earned_many > 0 ? main_param::total_earned_many / kMillion : 0;
}

int level(Card card) {
    return *field(card).level;
}

double effect(Card card) {
    return L_card_p::at(card, level(card)).value;
}

int purchases(Card card) {
    // The starting pickaxe begins at level 1, so its level 27 means 26 purchases.
    return card == Card::StartPickaxe ? level(card) - 1 : level(card);
}

bool is_fully_upgraded(Card card) {
    return purchases(card) >= L_card_p::count_of_levels;
}

double next_price(Card card) {
    // After 26 purchases this reads the empty row 27, whose price is 0. That is why can_buy()
    // tests for a full upgrade first: a price of 0 would pass as affordable.
    return L_card_p::at(card, purchases(card) + 1).price;
}

bool can_buy(Card card) {
    return !is_fully_upgraded(card) && can_afford(next_price(card));
}

bool buy(Card card) {
    if (!can_buy(card)) return false;

    // Pays before the level rises, because next_price() depends on the level.
    spend(next_price(card));
    ++*field(card).level;
    // A better starting pickaxe counts in the present run too, but never replaces a stronger one.
    if (card == Card::StartPickaxe) main_param::my_kirka = std::max(main_param::my_kirka, start_kirka);
    Main::log_event("Prestige",
                    {{"caption", std::string(field(card).analytics_name)}, {"nomer", std::to_string(level(card))}});
    return true;
}

void calculate_prestige() {
    one_restart = kCalculated;
    total_count_prestige = 0;
    // With 49 million earned and 2 crystals spent this is 53, whose root is about 7.28. Less the
    // head start and rounded down that makes 5, and less the 2 spent, 3 are due.
    const double millions = millions_earned() + spend_count_prestige * spend_count_prestige;
    if (millions <= kMillionsForFirstCrystal) return;

    const double due = crystals_for_millions(millions) - spend_count_prestige;
    if (due < now_count_prestige2) raise_earnings_to(earnings_at_root(now_count_prestige2 + spend_count_prestige));
    // The crystals held are a lower limit, so above the first-crystal threshold a smaller amount
    // due does not reduce the total.
    total_count_prestige = std::max({0.0, now_count_prestige2, due});
}

double log_b(double base, double x) {
    return base > 0 && base != 1 && x > 0 ? std::log(x) / std::log(base) : 1;
}

Outlook outlook() {
    calculate_prestige();
    // With 40 held and a total of 50 the gain is 10, and an Ice effect of 20 percent adds 2.
    const double gain = std::max(0.0, total_count_prestige - now_count_prestige2);
    const double ice = L_planet::effect(Altar::Ice);
    return {
        .new_crystals = gain,
        .ice_percent = ice,
        .ice_crystals = ice / 100 * gain,
        .price_percent = runtime::to_int(L_planet::effect(Altar::Lightning)),
        .goal = next_goal(),
    };
}

}  // namespace L_prestige
