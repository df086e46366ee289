/*
 * Prices an altar's next level and carries out its purchase. pay() charges at once, while
 * accept_offer() takes nothing and only remembers the altar and the runes, for get_reward() to
 * charge when the advert is granted. Both payments end in raise(), which tests before it takes, so
 * a refusal changes nothing.
 */
#include "model/altars/altar_prices.h"

#include <cmath>
#include <string>

#include "core/adverts.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"
#include "runtime/arithmetic.h"

namespace altar_prices {
namespace {

using runtime::round_half_up;

constexpr double kRuneGrowth = 1.11;
constexpr double kRuneDiscount = 0.65;
constexpr double kEssenceDiscount = 0.75;
constexpr double kTowerFactor = 0.8;
constexpr int kLastUnreportedLevel = 35;

double rune_cost(Altar altar) {
    const int level = L_planet::level(altar);
    return std::pow(kRuneGrowth, level) + level;
}

double essence_cost(Altar altar) {
    // Row n of the table holds the cost of reaching level n, hence the 1.
    return L_planet::at(altar, L_planet::level(altar) + 1).cost;
}

double tower_factor() {
    return real_market_l::factor(Item::ObservationTower, kTowerFactor);
}

double& rune_stock(Altar altar) {
    return L_essenc::essenc_array[L_planet::number(altar)].count;
}

bool can_raise(Altar altar, const Price& price) {
    // The test for the top is needed as well: a NaN cost, as in the table's last row, is not
    // greater than any stock, so shortage() would find nothing lacking.
    return !L_planet::is_fully_upgraded(altar) && !shortage(altar, price).any();
}

bool raise(Altar altar, const Price& price) {
    if (!can_raise(altar, price)) return false;

    rune_stock(altar) -= price.runes;
    L_planet::meteor -= price.essences;
    const int level = ++L_planet::open_planet[L_planet::number(altar)];
    if (level > kLastUnreportedLevel) {
        Main::log_event("Ammulet" + std::to_string(L_planet::number(altar)), {{"level", std::to_string(level)}});
    }
    return true;
}

}  // namespace

Price price(Altar altar) {
    const Price full{round_half_up(rune_cost(altar)), std::floor(essence_cost(altar)) * tower_factor()};
    if (!Main::advert_free()) return full;
    // The discount falls on the rounded price, unlike in offer(). At level 5 the runes are 6.69,
    // rounded to 7, then 4.55, rounded to 5; offer() takes 65% of 6.69 and rounds 4.35 to 4.
    return {round_half_up(full.runes * kRuneDiscount), round_half_up(full.essences * kEssenceDiscount)};
}

Price offer(Altar altar) {
    return {round_half_up(rune_cost(altar) * kRuneDiscount),
            std::floor(essence_cost(altar) * kEssenceDiscount) * tower_factor()};
}

Price best_price(Altar altar) {
    return Main::advert_free() ? price(altar) : offer(altar);
}

double runes_held(Altar altar) {
    return rune_stock(altar);
}

Shortage shortage(Altar altar, const Price& price) {
    return {.runes = price.runes > runes_held(altar), .essences = price.essences > L_planet::meteor};
}

bool pay(Altar altar) {
    return raise(altar, price(altar));
}

bool accept_offer(Altar altar) {
    if (!can_raise(altar, offer(altar))) return false;
    nomer_planet = altar;
    ess_right = offer(altar).runes;
    return true;
}

bool get_reward() {
    if (!nomer_planet) return false;
    const double essences = std::floor(essence_cost(*nomer_planet) * kEssenceDiscount * tower_factor());
    // The stock may have changed since the offer was accepted, so raise() tests it again.
    return raise(*nomer_planet, {ess_right, essences});
}

}  // namespace altar_prices
