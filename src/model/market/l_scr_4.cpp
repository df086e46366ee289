#include "model/market/l_scr_4.h"

#include <utility>

#include "model/altars/l_planet.h"
#include "model/dice.h"
#include "model/digging/l_scr_1.h"
#include "model/listener.h"
#include "model/market/price_table.h"
#include "model/metals/total_res.h"
#include "model/percent.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/purse.h"
#include "model/workers/l_scr_2.h"

namespace L_scr_4 {
namespace {

constexpr double kStepIntervalMs = 3000;
constexpr double kLabelLifeMs = 1000;

/// A price is multiplied by one of these plus a draw below the spread.
constexpr double kDriftSpread = 0.3;
constexpr double kDriftBelowMean = 0.88;
constexpr double kDriftAboveMean = 0.82;
constexpr double kReboundBelowHalf = 1;
constexpr double kCrashAboveDouble = 0.5;

/// The elapsed counter at the last step.
double now_timer = 0;
bool labels_lit = false;

void update_means() {
    const double crystals = 1 + L_planet::effect(Altar::Lightning) / 100 * L_prestige::crystals();
    const double earth = model::plus_percent(L_planet::effect(Altar::Earth));
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        array_price_all_gem_midl[metal] = array_price_all_gem_midl_const[metal] * crystals * earth;
    }
}

double drifted(double price, double mean) {
    price *= dice::from(price < mean ? kDriftBelowMean : kDriftAboveMean, kDriftSpread);
    if (price * 2 < mean) price *= dice::from(kReboundBelowHalf, kDriftSpread);
    if (price / 2 > mean) price *= dice::from(kCrashAboveDouble, kDriftSpread);
    return price;
}

/// Empties one stock, and answers what it fetched.
double cash_in(double& stock, double price) {
    // An empty stock fetches nothing, even at a price too high to write.
    const double money = stock > 0 && price >= 0 ? stock * price : 0;
    purse::earn(money);
    stock = 0;
    return money;
}

void sell_stocks(int metal) {
    const double price = array_price_all_gem_now[metal];
    for (people_array_item& worker : L_scr_2::hired()) worker.get_many += cash_in(worker.gem[metal], price);
    cash_in(L_scr_1::res[metal], price);
}

bool has_good_price(int metal) {
    return array_price_all_gem_now[metal] > array_price_all_gem_midl[metal];
}

bool any_price(int /*metal*/) {
    return true;
}

void auto_sell_pass(bool (*price_suits)(int metal)) {
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        // Written so that a stock that is no number is passed over too.
        if (!(total_res::gem_array[metal] > 0) || !price_suits(metal)) continue;
        sell_stocks(metal);
        labels_lit = true;
        model::listener().metal_auto_sold(metal);
    }
}

/// Both passes read the same totals, so with both switches on, a metal that the first pass sold is sold again by the
/// second: that pays nothing more, and lights its label again.
void auto_sell() {
    if (auto_sell_best_prise == 1) auto_sell_pass(has_good_price);
    if (auto_sell_any_prise == 1) auto_sell_pass(any_price);
    if (labels_lit) model::listener().metals_sold();
}

void repair(double& crystals) {
    if (!(crystals >= 0)) crystals = 0;
}

void toggle(int& own, int& other) {
    own = own == 1 ? 0 : 1;
    other = 0;
}

}  // namespace

void init() {
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        array_price_all_gem_midl_const[metal] = price_table::kBasePrices[metal - 1];
    }
    init_after_load();
}

void init_after_load() {
    repair(L_prestige::now_count_prestige2);
    repair(L_prestige::bonus_count_prestige);
    update_means();
    array_price_all_gem_now = array_price_all_gem_midl;
}

void enterframe() {
    const double elapsed = runtime::device().elapsed_ms();
    if (now_timer > elapsed) now_timer = 0;
    const double since_step = elapsed - now_timer;
    if (since_step > kLabelLifeMs && std::exchange(labels_lit, false)) model::listener().auto_sell_labels_expired();
    if (since_step <= kStepIntervalMs) return;

    now_timer = elapsed;
    new_price();
    auto_sell();
    Buy_new_kirka::reveal_affordable();
    model::listener().market_stepped();
}

void new_price() {
    update_means();
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        array_price_all_gem_now[metal] = drifted(array_price_all_gem_now[metal], array_price_all_gem_midl[metal]);
    }
}

void sell(int metal) {
    sell_stocks(metal);
    model::listener().metals_sold();
}

void sell_all() {
    for (int metal = 1; metal <= kMetalCount; ++metal) sell_stocks(metal);
    model::listener().metals_sold();
}

void toggle_best_price() {
    toggle(auto_sell_best_prise, auto_sell_any_prise);
}

void toggle_any_price() {
    toggle(auto_sell_any_prise, auto_sell_best_prise);
}

}  // namespace L_scr_4
