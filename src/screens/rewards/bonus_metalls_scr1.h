#pragma once

#include "screens/rewards/gift_frame.h"

/// What the mine tab's jewel offer pays: a heap of the best metal discovered.
class Bonus_metalls_scr1 final : public GiftFrame {
public:
    void open() { present(gifts::mine_metals(), " " + text(Text::OreAfterAmount)); }
};
