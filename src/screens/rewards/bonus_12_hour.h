#pragma once

#include "screens/rewards/gift_frame.h"

/// The gift that can be collected every twelve hours. Opened too early, it counts down to the next one. Its prize is
/// paid as it shows, and Ok only closes it.
class bonus_12_hour final : public GiftFrame {
public:
    void open();
    void ef() override;

private:
    void InitScreen() override;
    void pay(const Prize& /*prize*/) override {}
    void write_time_left();

    Screen* countdown_ = nullptr;
    runtime::TextField* text_timer = nullptr;
};
