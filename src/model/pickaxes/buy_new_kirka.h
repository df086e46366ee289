#pragma once

/// The pickaxe shop. It sells to one buyer at a time, the player or a worker, and reveals each pickaxe as soon as
/// the money covers its price. The first purchase of a pickaxe well above the starting one is paid back as a gift.
namespace Buy_new_kirka {

inline constexpr int kPlayer = 0;

/// 1 while the shop is open.
inline int visible = 0;
/// The buyer: `kPlayer`, or a worker's index + 1. It stays after the shop has closed.
inline int client = kPlayer;
/// 1: a purchase for a worker also equips every weaker worker, for as long as the money lasts.
inline int mode_buy = 0;
/// The price of the last purchase, which the pickaxe gift pays back.
inline double price_number_for_bonus = 0;

void open_for_player();
void open_for_worker(int worker);

/// The buyer's own pickaxe.
int current_pickaxe();

/// Before any discount.
double base_price(int pickaxe);
/// What the present buyer would be charged.
double price(int pickaxe);
/// Whether the money covers the worker's next pickaxe, whoever the present buyer is. False at the last pickaxe.
bool can_upgrade_worker(int worker);

/// For a card's redraw. True when the money covers the price.
bool reveal_if_affordable(int pickaxe);
/// Does that for every pickaxe. Each market step calls it.
void reveal_affordable();

enum class Purchase {
    TooDear,
    Bought,
    /// The caller shows the gift, whose prize is `gifts::pickaxe_refund()`.
    BoughtWithGift,
};

/// Buys for the present buyer and closes the shop.
Purchase buy(int pickaxe);

}  // namespace Buy_new_kirka
