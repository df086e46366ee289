#pragma once

#include <optional>

/// What a gift popup shows, and what `gifts::grant` pays.
struct Prize {
    enum class Kind { Money, Metal, Crystals, Runes };

    Kind kind = Kind::Money;
    /// Which metal or kind of rune; 0 for money and crystals.
    int number = 0;
    double amount = 0;

    bool operator==(const Prize&) const = default;
};

/// Everything that the player is given: a gift every twelve hours, a pickaxe's price back, bonus metals and chests.
/// Working a prize out pays nothing. It is paid by grant(), when the player presses Ok, but for the 12-hour gift and
/// a pickaxe's price, which are the player's as soon as they show.
namespace gifts {

/// The best kind of rune revealed at the last rune draw, which a draw that finds none revealed keeps. It is not saved,
/// on purpose: a run starts again from the first kind until the player has obtained a rune.
inline int nomer_ess_temp = 1;

/// Whether the 12-hour gift is ready, and how long until it is: negative once that moment has passed.
bool is_due();
double time_left_ms();

/// Opens the 12-hour gift. When it is due, this restarts its clock, draws the prize and pays it, so that the next save
/// keeps both: a game that ends before Ok can neither lose the prize nor draw it again.
std::optional<Prize> open_twelve_hour_gift();
/// The draw of the 12-hour and two-hour gifts: metals, crystals or, once the runes hub has been seen, runes.
Prize select_award();

/// The price of the last pickaxe bought. Also the advert reward `Placement::PickaxeGift`.
Prize pickaxe_refund();
/// The mine tab's offer, in `L_bonus::gift_metal()`. The advert reward `Placement::BonusMetals`.
Prize mine_metals();
/// The result of the last `L_bonus::calculate_gem`.
Prize bonus_metals();
/// Opens the first chest.
Prize open_chest();

void grant(const Prize& prize);
/// grant() for the two-hour gift, whose clock it also moves on.
void grant_two_hour_gift(const Prize& prize);

}  // namespace gifts
