/*
 * Shows the essence balance and, for a while, the latest find. The style in
 * main_param::meteor_animation decides how the find leaves: a tween slides it away, or
 * f_new_meteor notes the time and ef hides the line later.
 */
#include "screens/mine/meteorit_main_menu.h"

#include "core/main_param.h"
#include "core/q.h"
#include "model/altars/l_planet.h"
#include "runtime/device.h"
#include "runtime/display/tween.h"
#include "screens/common/amount_label.h"
#include "screens/common/scene.h"

namespace {

constexpr Rect kFindLine{10, 3, 113, 27};
constexpr Rect kBalanceLine{10, 29, 113, 27};
constexpr Color kDeepViolet = 0x6A2FC4;
constexpr double kFindShownMs = 2000;

/// The `main_param::meteor_animation` in which a find sinks into the balance instead of standing above it.
constexpr int kSlidingStyle = 1;
constexpr double kSlideDistance = 30;
constexpr double kSlideSeconds = 1;

}  // namespace

void meteorit_main_menu::InitScreen() {
    add_image("card_meteorit");
    meteor_text = &keep<AmountLabel>(add_text({.box = kBalanceLine, .size = 20, .align = Align::Right}));
    meteor_text_2 = &add_text({.box = kFindLine, .size = 20, .color = kDeepViolet, .align = Align::Right});
    add_tap_area({0, 0, 192, 61}, scene::show_essences_info);
}

void meteorit_main_menu::show_balance() {
    meteor_text->show(L_planet::meteor);
}

void meteorit_main_menu::f_new_meteor(double new_meteor) {
    meteor_text_2->set_text("+ " + q::get_string_many(new_meteor));
    meteor_text_2->set_visible(true);
    if (main_param::meteor_animation == kSlidingStyle) {
        slide_find_away();
    } else {
        // A new find overwrites the mark, so the wait counts from the latest one.
        temp_time_for_hide = runtime::device().elapsed_ms();
    }
}

void meteorit_main_menu::slide_find_away() {
    // An earlier slide may be running or may have left the line transparent and 30 lower, so it is
    // stopped and both values are put back.
    runtime::tween::stop(*meteor_text_2);
    meteor_text_2->set_alpha(1);
    meteor_text_2->set_y(q::r(kFindLine.y));
    // Moves the line from y 3 to 33, over the balance line, which starts at 29.
    runtime::tween::to(*meteor_text_2, kSlideSeconds, {.y = q::r(kFindLine.y + kSlideDistance), .alpha = 0});
}

void meteorit_main_menu::ef() {
    // An empty mark means that nothing waits to be hidden, which keeps 0 usable as a time.
    if (temp_time_for_hide && runtime::device().elapsed_ms() - *temp_time_for_hide > kFindShownMs) {
        meteor_text_2->set_visible(false);
        temp_time_for_hide.reset();
    }
}
