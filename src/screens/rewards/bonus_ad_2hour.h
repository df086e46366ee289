#pragma once

#include "screens/rewards/gift_frame.h"

/// The two-hour gift: the prizes of the 12-hour gift, without its wait. No control opens it.
class bonus_ad_2hour final : public GiftFrame {
public:
    void open() { present(gifts::select_award()); }

private:
    void pay(const Prize& prize) override { gifts::grant_two_hour_gift(prize); }
};
