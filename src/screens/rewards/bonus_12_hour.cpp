#include "screens/rewards/bonus_12_hour.h"

#include "screens/common/countdown.h"
#include "screens/common/trim.h"

void bonus_12_hour::InitScreen() {
    GiftFrame::InitScreen();
    countdown_ = &panel().add_hidden({});
    countdown_->add_text(
        {.box = {34, 70, 232, 80}, .text = Text::NextGiftIn, .size = 18, .vertical = VerticalAlign::Top});
    add_card(*countdown_, {40, 134, 220, 56});
    countdown_->add_image("timer", {54, 146});
    // One line high, so that a long countdown is set smaller rather than broken, clear of the hourglass and the rim.
    text_timer = &countdown_->add_text({.box = {98, 143, 140, 36}, .size = 24});
}

void bonus_12_hour::open() {
    const std::optional<Prize> prize = gifts::open_twelve_hour_gift();
    countdown_->set_visible(!prize);
    write_time_left();
    present(prize);
}

void bonus_12_hour::ef() {
    GiftFrame::ef();
    if (countdown_->shown()) write_time_left();
}

void bonus_12_hour::write_time_left() {
    text_timer->set_text(countdown::long_form(gifts::time_left_ms()));
}
