#pragma once

#include "screens/rewards/gift_frame.h"

/// The gift that follows the first purchase of a good pickaxe: its price back.
class Bonus_after_pickaxes final : public GiftFrame {
public:
    void open() { present(gifts::pickaxe_refund(), "$"); }
};
