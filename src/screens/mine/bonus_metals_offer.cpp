/*
 * Counts frames and taps towards an offer and, while one stands, turns a shine and a medallion
 * together. Both kinds of step go into one counter, which take_due_offer empties once it is past
 * the limit and adverts can be shown. When a frame makes the offer due, ef raises it; when a tap
 * does, count_tap just reports it and the caller decides. Pressing the medallion clears the flag,
 * and the next ef hides the offer.
 */
#include "screens/mine/bonus_metals_offer.h"

#include <cmath>
#include <numbers>

#include "core/adverts.h"
#include "model/rewards/l_bonus.h"
#include "screens/common/pictures.h"

namespace {

// A tap weighs as much as 25 frames. By taps alone the limit is passed at the 281st, with 7025
// steps.
constexpr double kStepsPerTap = 25;
constexpr double kStepsPerOffer = 7000;

struct Circle {
    Point centre;
    double radius;
};

/// The paths of the two top-left corners.
constexpr Circle kShinePath{{253, 98}, 100};
constexpr Circle kMedallionPath{{225, 67}, 17};
/// With this side, and its corner this far round the path, the shine spins about its own middle.
constexpr double kShineSide = kShinePath.radius * std::numbers::sqrt2;
constexpr int kCornerDegrees = 225;
constexpr int kFullTurn = 360;
/// Makes the medallion small enough to stay within the shine.
constexpr double kMedallionScale = 0.75;

// At 0 degrees the shine's corner stands at 225 on its path, about (182, 27), which is the
// top-left corner of an unturned square centred on (253, 98).
void put_on(const Circle& path, int degrees, runtime::DisplayObject& thing) {
    const double radians = (degrees + kCornerDegrees) * std::numbers::pi / 180;
    thing.set_position((path.centre.x + path.radius * std::cos(radians)) / Main::scale,
                       (path.centre.y + path.radius * std::sin(radians)) / Main::scale);
}

}  // namespace

void BonusMetalsOffer::InitScreen() {
    Screen& rays = add({});
    rays.takes_pointer = false;
    shine_ = &rays.add_image_in("shine_jewel", {0, 0, kShineSide, kShineSide});

    medallion_ = &add_button({.look = {"bg_jewel"}});
    metal_ = &medallion_->add_image(pictures::metal(1), {15, 15});
    medallion_->set_scale_x(kMedallionScale);
    medallion_->set_scale_y(kMedallionScale);
    medallion_->button().click_down([this] {
        show_bonus_button_gems = false;
        on_taken_();
    });
}

bool BonusMetalsOffer::take_due_offer() {
    // While adverts cannot be shown the steps are kept, so the offer comes at the first chance
    // afterwards.
    if (step_bonus_count <= kStepsPerOffer || !Main::can_i_show_ads()) return false;
    step_bonus_count = 0;
    return true;
}

bool BonusMetalsOffer::count_tap() {
    step_bonus_count += kStepsPerTap;
    // In VIP mode the tap still adds its steps, but a full counter is left for ef, which raises
    // the offer without asking for an advert.
    return Main::vip_ad_mode != 1 && take_due_offer();
}

void BonusMetalsOffer::ef() {
    ++step_bonus_count;
    if (take_due_offer()) raise();
    set_visible(show_bonus_button_gems);
    // A hidden offer does not turn, so the next one goes on from the angle where the last stopped.
    if (!visible()) return;
    metal_->new_preload_texture(pictures::metal(L_bonus::gift_metal()));
    turn();
}

void BonusMetalsOffer::turn() {
    steep_bonus_button_gems = (steep_bonus_button_gems + 1) % kFullTurn;
    shine_->g().set_rotation(steep_bonus_button_gems);
    put_on(kShinePath, steep_bonus_button_gems, shine_->g());
    put_on(kMedallionPath, steep_bonus_button_gems, *medallion_);
}
