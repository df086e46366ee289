#pragma once

#include <array>
#include <vector>

/// The special shop's upgrades, numbered as they stand on their shelf.
enum class Item { MagicLanterns = 0, CuteKitty, ToolBox, EnchantedEssence, ObservationTower, Excavator, BigMagnet };

/// The special shop's shelves. Nothing on the second is for sale.
enum class Shelf { Upgrades = 1, Bonuses = 2, Location = 3 };

/// The special shop, where premium coins buy lasting upgrades and other mines to dig in.
/// A prestige reset takes none of it away.
namespace real_market_l {

/// How many things each of the two stocked shelves sells, numbered from 0.
inline constexpr int kGoodsPerShelf = 7;
inline constexpr std::array<int, kGoodsPerShelf> price_part_1{100, 250, 400, 500, 500, 700, 1100};
inline constexpr std::array<int, kGoodsPerShelf> price_part_3{0, 200, 500, 1000, 0, 1500, 2500};

/// Premium coins.
inline int real_money_count = 0;

/// Above 0 for what is owned, on each of the three shelves.
using OwnedFlags = std::array<double, 9>;
inline OwnedFlags open_items_part_1{};
inline OwnedFlags open_items_part_2{};
inline OwnedFlags open_items_part_3{};

/// The mine in use, 0 to 6. Any other number gives no bonus.
inline int selected_items_background = 0;
/// The index + 1 of the tile whose details are open, or 0.
inline int details_item = 0;

void init();
/// The advert reward `Placement::PremiumCoins`.
void get_revard_from_ads();

inline bool owns(Item item) {
    return open_items_part_1[static_cast<int>(item)] > 0;
}

/// `when_owned`, or 1 without the item.
inline double factor(Item item, double when_owned) {
    return owns(item) ? when_owned : 1;
}

/// A find, multiplied by the items, by the bonus for having Halvercrest, and by the mine.
double with_yield_bonuses(double amount);

/// The owned items that have a row above the workers, lowest first, and their number.
std::vector<Item> worker_items();
int count_workers_item();

/// False on the second shelf and for Halvercrest's tile. For those the three below answer false, 0 and false.
bool is_for_sale(Shelf shelf, int nomer);
bool is_owned(Shelf shelf, int nomer);
int price(Shelf shelf, int nomer);
bool can_afford(Shelf shelf, int nomer);

/// Charges for something not yet owned. The tile has asked can_afford(). A mine is not selected by buying it.
void finish_buy(Shelf shelf, int nomer);
/// False, and no change, for a mine that is not owned.
bool select_background(int nomer);

}  // namespace real_market_l
