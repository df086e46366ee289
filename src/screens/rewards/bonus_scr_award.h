#pragma once

#include "core/main_param.h"
#include "screens/rewards/gift_frame.h"

/// Shows what a chest held: money, metal or crystals.
class bonus_scr_award final : public GiftFrame {
public:
    bonus_scr_award() : GiftFrame({.caption = Text::YouHaveGot, .ok = kSmallButton}) {}

private:
    void pay(const Prize& prize) override {
        gifts::grant(prize);
        main_param::pause_now = 0;
    }
};
