/*
 * Prices and sells yield upgrades, one or ten at a time. Both price and gain follow from the count
 * already bought, so each upgrade makes the next one dearer and larger.
 */
#include "model/metals/l_scr_3.h"

#include <cmath>

#include "model/market/l_scr_4.h"
#include "model/purse.h"

namespace L_scr_3 {
namespace {

constexpr double kFirstPriceInUnitsOfMetal = 50;
constexpr double kPriceGrowth = 1.5;
constexpr int kLastCheapMetal = 8;
constexpr double kDearMetalFactor = 2;

int batch_size() {
    return static_cast<int>(mode_button);
}

}  // namespace

void init() {
    gem_bonus_count_upgrade_count = {};
    gem_bonus_count = {};
    gem_bonus_cost = {};
}

double upgrade_price(int metal) {
    const double first_price = kFirstPriceInUnitsOfMetal * L_scr_4::array_price_all_gem_midl_const[metal];
    const double bought = upgrades_bought(metal);
    double price = 0;
    // For metal 1, based at 100, with two bought, the next one costs 5000 * 1.5^2 = 11250.
    for (int i = 0; i < batch_size(); ++i) price += first_price * std::pow(kPriceGrowth, bought + i);
    return metal > kLastCheapMetal ? price * kDearMetalFactor : price;
}

double upgrade_gain(int metal) {
    const double bought = upgrades_bought(metal);
    double gain = 0;
    // With three bought, a batch of ten adds 4 + 5 + ... + 13 = 85.
    for (int i = 1; i <= batch_size(); ++i) gain += bought + i;
    return gain;
}

bool buy_upgrade(int metal) {
    // Infinite money would cover an infinite price, and the count would then have no bound.
    const double price = upgrade_price(metal);
    if (std::isinf(price) || !purse::pay(price)) return false;
    // Comes before the count is raised, since the gain is worked out from the old count.
    gem_bonus_count[metal - 1] += upgrade_gain(metal);
    gem_bonus_count_upgrade_count[metal - 1] += batch_size();
    return true;
}

}  // namespace L_scr_3
