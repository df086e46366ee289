#include "screens/runes/wait_clock.h"

#include "runtime/display/tween.h"
#include "screens/common/countdown.h"

namespace {

constexpr double kSlideSeconds = 0.5;

}  // namespace

void WaitClock::InitScreen() {
    home_x_ = x();
    add_image("timer", {2, 4});
    time_left_ = &add_text({.box = {32, 5, 123, 28}, .size = 18});
}

void WaitClock::slide_in() {
    runtime::tween::stop(*this);
    set_x(home_x_ - slide_pixels_);
    set_alpha(0);
    set_visible(true);
    runtime::tween::to(*this, kSlideSeconds, {.x = home_x_, .alpha = 1});
}

void WaitClock::show_time_left(double ms) {
    time_left_->set_text(countdown::short_form(ms));
}
