/*
 * Prices, reveals and sells pickaxes for the player or one worker. Opening the shop sets `client`,
 * and price(), current_pickaxe() and buy() go by it. A price is the fixed curve times the card and
 * altar discounts, with a tool box factor for workers. buy() pays first, then decides on a gift,
 * equips the buyer and closes the shop.
 */
#include "model/pickaxes/buy_new_kirka.h"

#include <cmath>
#include <string>

#include "core/adverts.h"
#include "model/altars/l_planet.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/purse.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_scr_2.h"

namespace Buy_new_kirka {
namespace {

constexpr double kToolBoxFactor = 0.1;
constexpr int kLastUnreportedPickaxe = 15;
/// A pickaxe brings a gift when it is more than this far above the starting one.
constexpr int kGiftDistance = 3;

/// Hand-tuned, so much so that pickaxes 31 and 36 cost less than the ones before them.
double price_curve(double n) {
    double price = 500 * std::pow(5, n - 1);
    // Pickaxe 4 has a base price of 500 * 5^3 * 3^2 = 562500.
    if (n > 3) price *= std::pow(n - 1, n - 2);
    if (n > 7) price *= std::pow(n - 5, n - 6);
    if (n > 7 && Main::key_mobile_ad == 1) price *= std::pow(n - 6, n - 6);
    // The base of this power is below 1 up to pickaxe 14, which lowers the price; it is 1 at 15
    // and raises the price from 16 on.
    if (n > 9) price *= std::pow((n - 7) / 8, n / 9);
    if (n > 12) price = price * 0.005 * n;
    if (n > 15) price = price * 0.01 * n;
    if (n > 18) price = price * 0.01 * n;
    if (n > 19) price /= std::pow((n - 13) / 3, n / 2);
    if (n > 30) price /= std::pow((n - 24) / 3, (n - 10) / 2);
    if (n > 35) price /= std::pow((n - 20) / 3, (n - 25) / 2);
    return price;
}

double player_price(int pickaxe) {
    return base_price(pickaxe) * L_prestige::effect(Card::PickaxeDiscount) * L_planet::effect(Altar::Iron);
}

double worker_price(int pickaxe) {
    return player_price(pickaxe) * real_market_l::factor(Item::ToolBox, kToolBoxFactor);
}

int& buyers_pickaxe() {
    return client == kPlayer ? main_param::my_kirka : L_scr_2::peoples_array[client - 1].kirka_level;
}

void equip_weaker_workers(int pickaxe, double price_each) {
    for (people_array_item& worker : L_scr_2::hired()) {
        // Each worker is paid for separately, in list order, and keeps the old pickaxe if the
        // purse refuses.
        if (worker.kirka_level < pickaxe && purse::pay(price_each)) worker.kirka_level = pickaxe;
    }
}

/// True when the gift comes at once, with no advert to wait for.
bool offer_gift(int pickaxe) {
    // From starting pickaxe 1, the first that can bring a gift is 5.
    if (Kirka::have_kirk[pickaxe] != 0 || pickaxe <= L_prestige::start_kirka + kGiftDistance) return false;
    if (Main::vip_ad_mode == 1) return true;
    if (Main::offers_adverts()) Main::show_adver(AdvertType::Rewarded, Placement::PickaxeGift);
    return false;
}

}  // namespace

void open_for_player() {
    visible = 1;
    client = kPlayer;
}

void open_for_worker(int worker) {
    visible = 1;
    client = worker + 1;
}

int current_pickaxe() {
    return buyers_pickaxe();
}

double base_price(int pickaxe) {
    // Worked out once, on the first call, so `key_mobile_ad` must be set by then.
    static const auto prices = [] {
        Numbered<double, kPickaxeCount> table{};
        for (int n = 1; n <= kPickaxeCount; ++n) table[n] = price_curve(n);
        return table;
    }();
    return prices[pickaxe];
}

double price(int pickaxe) {
    return client == kPlayer ? player_price(pickaxe) : worker_price(pickaxe);
}

bool can_upgrade_worker(int worker) {
    const int held = L_scr_2::peoples_array[worker].kirka_level;
    // The top pickaxe is ruled out before a price is looked up, as the table ends there.
    return held >= 1 && held < kPickaxeCount && purse::covers(worker_price(held + 1));
}

bool reveal_if_affordable(int pickaxe) {
    if (!purse::covers(price(pickaxe))) return false;
    if (Kirka::open_kirk[pickaxe] == 0 && pickaxe > kLastUnreportedPickaxe) {
        Main::log_event("Kirka", {{"caption", "nomer_kirka"}, {"nomer", std::to_string(pickaxe)}});
    }
    Kirka::open_kirk[pickaxe] = 1;
    return true;
}

void reveal_affordable() {
    // Tries every pickaxe instead of stopping at the first one too dear, since a later one can
    // cost less.
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) reveal_if_affordable(pickaxe);
}

Purchase buy(int pickaxe) {
    const double cost = price(pickaxe);
    if (!purse::pay(cost)) return Purchase::TooDear;

    price_number_for_bonus = cost;
    // Asked before `have_kirk` is set below, as a pickaxe already marked there brings no gift.
    const bool gift = offer_gift(pickaxe);
    // Set before the others are equipped, so that the buyer no longer counts as weaker and is not
    // charged twice.
    buyers_pickaxe() = pickaxe;
    if (client != kPlayer && mode_buy == 1) equip_weaker_workers(pickaxe, cost);
    Kirka::have_kirk[pickaxe] = 1;
    visible = 0;
    return gift ? Purchase::BoughtWithGift : Purchase::Bought;
}

}  // namespace Buy_new_kirka
