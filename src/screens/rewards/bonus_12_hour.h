#pragma once

#include "screens/rewards/gift_frame.h"

/// The gift that can be collected every twelve hours. Opened too early, it counts down to the next one.
class bonus_12_hour final : public GiftFrame {
public:
    void open();
    void ef() override;

private:
    void InitScreen() override;
    void pay(const Prize& prize) override { gifts::grant_twelve_hour_gift(prize); }
    void write_time_left();

    Screen* countdown_ = nullptr;
    runtime::TextField* text_timer = nullptr;
};
