#pragma once

#include "screens/rewards/gift_frame.h"

/// The gift that follows the first purchase of a good pickaxe: its price back. The purchase is final at once, so the
/// refund is paid as the gift shows and Ok only closes it: a game that ends in between keeps both.
class Bonus_after_pickaxes final : public GiftFrame {
public:
    void open() {
        const Prize refund = gifts::pickaxe_refund();
        gifts::grant(refund);
        present(refund, "$");
    }

private:
    void pay(const Prize& /*refund*/) override {}
};
