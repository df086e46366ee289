#pragma once

#include <optional>

#include "model/prestige/l_card_p.h"

/// Crystals of prestige. A reset trades the run for them, according to the money earned in all runs. They raise the
/// price of every metal while held, and buy rune sets and the prestige cards, which no reset takes away.
namespace L_prestige {

/// Crystals held, and spent in all runs.
inline double now_count_prestige2 = 0;
inline double spend_count_prestige = 0;
/// Counted as held, but never charged. Only a save can bring any.
inline double bonus_count_prestige = 0;
/// What a reset would leave held, as of the last calculate_prestige().
inline double total_count_prestige = 0;
/// Only saved and restored; 2 once the crystals have been calculated.
inline int one_restart = 0;

/// The cards' levels, 0 to 26, but 1 to 27 for `start_kirka`.
inline int start_many = 0;
inline int start_kirka = 1;
inline int free_worker = 0;
inline int speed_work = 0;
inline int sale_kirk = 0;
inline int bonus_click = 0;
inline int crit_bonus_find = 0;
inline int crit_bonus_count = 0;
inline int bonus_meteor = 0;

/// The balance that is shown and that prices are held against.
inline double crystals() {
    return now_count_prestige2 + bonus_count_prestige;
}

inline bool can_afford(double price) {
    return price <= crystals();
}

/// Takes the price, or takes nothing and answers false.
bool spend(double price);
/// A prize. Lifetime earnings rise to match, so that it is not taken out of what the next reset brings.
void gift_crystals(double amount);

/// The card's level field. `L_card_p::at(card, level(card))` is what it gives now.
int level(Card card);
double effect(Card card);
/// How often the card was bought, 0 to 26.
int purchases(Card card);
bool is_fully_upgraded(Card card);
/// 0 for a card that is fully upgraded.
double next_price(Card card);
bool can_buy(Card card);
/// Buys the next level if can_buy(), and reports it to analytics.
bool buy(Card card);

/// Lifetime earnings in millions, and the crystals that so many millions bring before any are spent.
double millions_earned();
double crystals_for_millions(double millions);

/// Works out `total_count_prestige`. It may raise lifetime earnings to match the crystals held.
void calculate_prestige();
/// The logarithm of `x` to `base`, or 1 where there is none.
double log_b(double base, double x);

/// What to earn for more crystals.
struct Goal {
    double money_needed;
    double crystals;
    /// The goal is one percent more crystals rather than one more.
    bool one_percent;
};

/// The figures of the restart panel. The balance itself is crystals().
struct Outlook {
    /// What a reset would add before the Ice altar; never negative.
    double new_crystals;
    /// The Ice altar's effect, 0 until it is built, and the further crystals that this makes.
    double ice_percent;
    double ice_crystals;
    /// How much each crystal raises prices, in whole percent.
    int price_percent;
    /// None until the first crystal has been earned.
    std::optional<Goal> goal;
};

/// Runs calculate_prestige() first.
Outlook outlook();

/// Ends the run for the crystals last calculated, and starts the next with what the cards give.
void reset_and_get_prestige();

}  // namespace L_prestige
