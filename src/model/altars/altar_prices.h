#pragma once

#include <optional>

#include "model/altars/l_planet.h"

/// What the next level of an altar costs in runes and essences, and its purchase. Without adverts there is one price,
/// already discounted. With them there is a full price, and a discounted offer for watching one.
namespace altar_prices {

struct Price {
    double runes;
    double essences;
    bool operator==(const Price&) const = default;
};

/// Which of the two currencies the player lacks.
struct Shortage {
    bool runes;
    bool essences;
    bool any() const { return runes || essences; }
};

/// The altar that the dialog shows. Its card sets it.
inline std::optional<Altar> nomer_planet;
/// The runes that the advert reward takes. accept_offer() sets it.
inline double ess_right = 0;

/// What Pay shows and charges, in either layout.
Price price(Altar altar);
/// What the advert layout's discounted block shows.
Price offer(Altar altar);
/// What the altar's card tests: the lowest price in this layout.
Price best_price(Altar altar);

/// The stock of the runes that this altar takes.
double runes_held(Altar altar);
Shortage shortage(Altar altar, const Price& price);

/// Pay. Raises the altar and reports a high level to analytics; false when something is short or it is at the top.
bool pay(Altar altar);

/// The discounted block's button. False when something is short; otherwise get_reward() will charge this offer.
bool accept_offer(Altar altar);
/// The advert reward `Placement::AltarDiscount`, for `nomer_planet`. False, and no change, when there is no such
/// altar, when it is at the top, or when the player cannot pay.
bool get_reward();

}  // namespace altar_prices
