/*
 * Keeps what the premium coins have bought and turns it into a multiplier on finds. Purchases pass
 * through is_for_sale(), which guards the array indexes, and end as flags above 0.
 * with_yield_bonuses() reads those flags and the selected mine each time it is called, so a
 * purchase counts from the next find.
 */
#include "model/special_shop/real_market_l.h"

#include <algorithm>
#include <iterator>

#include "core/main_param.h"
#include "runtime/arithmetic.h"

namespace real_market_l {
namespace {

struct YieldItem {
    Item item;
    double factor;
};

constexpr std::array<YieldItem, 3> kYieldItems{{
    {Item::MagicLanterns, 1.2},
    {Item::Excavator, 1.5},
    {Item::BigMagnet, 2},
}};
constexpr double kSiblingFactor = 1.25;
constexpr std::array<double, kGoodsPerShelf> kBackgroundFactors{1, 1.5, 2, 3, 1, 5, 11};

constexpr std::array kWorkerItems{Item::MagicLanterns, Item::CuteKitty, Item::ToolBox};
constexpr int kCoinsPerAdvert = 3;

// Every shelf but Upgrades lands on the third array, so callers must first rule out Bonuses and
// bad numbers with is_for_sale().
double& owned_flag(Shelf shelf, int nomer) {
    return (shelf == Shelf::Upgrades ? open_items_part_1 : open_items_part_3)[nomer];
}

double background_factor() {
    // The range check comes before the index, so a selection outside 0 to 6 multiplies by 1.
    return is_for_sale(Shelf::Location, selected_items_background) ? kBackgroundFactors[selected_items_background] : 1;
}

}  // namespace

void init() {
    open_items_part_1 = {};
    open_items_part_2 = {};
    open_items_part_3 = {};
    selected_items_background = 0;
    for (int mine = 0; mine < kGoodsPerShelf; ++mine) {
        // Mines priced 0 are owned from the start. This has to follow the clearing above, which
        // would wipe their flags.
        if (price_part_3[mine] == 0) open_items_part_3[mine] = 1;
    }
}

void get_revard_from_ads() {
    // The sum is made in double, so it cannot overflow an int before to_int() converts it.
    real_money_count = runtime::to_int(static_cast<double>(real_money_count) + kCoinsPerAdvert);
}

double with_yield_bonuses(double amount) {
    // The factors multiply. All three items give 1.2 * 1.5 * 2 = 3.6, the sibling makes it 4.5,
    // and mine 3 makes it 13.5.
    for (const YieldItem& bonus : kYieldItems) amount *= factor(bonus.item, bonus.factor);
    if (main_param::xorv_install == main_param::Sibling::Installed) amount *= kSiblingFactor;
    return amount * background_factor();
}

std::vector<Item> worker_items() {
    std::vector<Item> items;
    std::copy_if(kWorkerItems.begin(), kWorkerItems.end(), std::back_inserter(items), owns);
    return items;
}

int count_workers_item() {
    // The same list and test as in worker_items(), so the number matches that list's length.
    return static_cast<int>(std::count_if(kWorkerItems.begin(), kWorkerItems.end(), owns));
}

bool is_for_sale(Shelf shelf, int nomer) {
    return shelf != Shelf::Bonuses && nomer >= 0 && nomer < kGoodsPerShelf;
}

bool is_owned(Shelf shelf, int nomer) {
    return is_for_sale(shelf, nomer) && owned_flag(shelf, nomer) > 0;
}

int price(Shelf shelf, int nomer) {
    if (!is_for_sale(shelf, nomer)) return 0;
    return (shelf == Shelf::Upgrades ? price_part_1 : price_part_3)[nomer];
}

bool can_afford(Shelf shelf, int nomer) {
    return is_for_sale(shelf, nomer) && real_money_count >= price(shelf, nomer);
}

void finish_buy(Shelf shelf, int nomer) {
    if (!is_for_sale(shelf, nomer) || is_owned(shelf, nomer)) return;
    real_money_count -= price(shelf, nomer);
    owned_flag(shelf, nomer) = 1;
}

bool select_background(int nomer) {
    if (!is_owned(Shelf::Location, nomer)) return false;
    selected_items_background = nomer;
    return true;
}

}  // namespace real_market_l
