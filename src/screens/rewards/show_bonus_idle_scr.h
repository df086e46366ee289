#pragma once

#include "screens/rewards/gift_frame.h"

/// The free bonus metals that the offline report offers. The root scene shows it, over its own veil, for as long as
/// they wait to be collected.
class show_bonus_idle_scr final : public GiftFrame {
public:
    show_bonus_idle_scr();

    void new_award() { present(gifts::bonus_metals()); }

private:
    void pay(const Prize& prize) override;
};
