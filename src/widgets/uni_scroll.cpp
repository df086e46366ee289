/*
 * Turns arrow taps and thumb drags into list offsets, which run from 0 at the top down to
 * `-real_height_big`. Both go through `scroll_to`, which clamps the offset, hands it to the list's
 * callback and then moves the thumb. `repos` moves the thumb without calling back, so the list can
 * use it to report its own scrolling. After a change to `real_height_big`, `repaint_polz` must run
 * to resize the thumb.
 */
#include "widgets/uni_scroll.h"

#include <algorithm>
#include <string>

#include "core/shell.h"
#include "widgets/assets.h"

using runtime::Point;
using runtime::Pointer;
using runtime::round_half_up;
using runtime::to_int;

namespace {

constexpr int kGap = 3;
constexpr int kArrowStep = 100;
constexpr int kThumbOverhang = 2;
constexpr double kLongestThumbShare = 0.7;

std::string picture(std::string_view part, std::string_view look) {
    return "scroll_" + std::string(part) + std::string(look);
}

Uni_button arrow(const std::string& direction, std::string_view look) {
    return Uni_button(picture(direction, look), picture(direction + "_hover", look),
                      picture(direction + "_pressed", look));
}

}  // namespace

Uni_scroll::Strip::Strip(std::string_view picture)
    : top_(Assets::get_bitmap(picture)), bottom_(Assets::get_bitmap(picture)) {
    top_.name = bottom_.name = picture;
    top_half_.add_child(top_);
    bottom_half_.add_child(bottom_);
    add_child(top_half_);
    add_child(bottom_half_);
}

// The joint is rounded so that no row is lost: 101 pixels give 51 rows from the top and 50 from
// the bottom. The lower copy is shifted until its last row lands on the last pixel.
void Uni_scroll::Strip::set_length(int pixels) {
    const double joint = round_half_up(pixels / 2.0);
    top_half_.set_clip({0, 0, top_.width(), joint});
    bottom_half_.set_clip({0, joint, top_.width(), pixels - joint});
    bottom_.set_y(pixels - bottom_.height());
}

// Members are built in the order of their declaration: `real_height_big` reads `settings` before
// it is moved from, and the track's height needs both buttons.
Uni_scroll::Uni_scroll(Settings settings)
    : real_height_big(settings.range),
      settings_(std::move(settings)),
      button_up_(arrow("up", settings_.look)),
      button_down_(arrow("down", settings_.look)),
      height_fon_(to_int(settings_.height - button_up_.g().height() - button_down_.g().height()) - 2 * kGap),
      bg_fon_(picture("bg", settings_.look)),
      main_polz_(picture("main", settings_.look)),
      mouse_hint_({to_int(button_up_.g().width()), height_fon_}) {
    // Offsets are 0 or less, so going up adds: -250 becomes -150.
    button_up_.click_down([this] { scroll_to(settings_.offset + kArrowStep); });
    button_down_.click_down([this] { scroll_to(settings_.offset - kArrowStep); });
    mouse_hint_.on(Pointer::Down, [this] {
        Main::mouse_up = 0;
        dragging_ = true;
    });
    mouse_hint_.on(Pointer::Move, [this](Point pointer) { drag(pointer); });
    mouse_hint_.on(Pointer::Up, [this] { dragging_ = false; });
}

void Uni_scroll::added_to_stage() {
    // The children stay once added, so a second arrival on the stage must not lay them out again.
    if (Main::desk != 1 || !children().empty()) return;
    button_down_.set_y(settings_.height - button_down_.g().height());
    bg_fon_.set_y(track_top());
    bg_fon_.set_length(height_fon_);
    mouse_hint_.set_y(track_top());
    add_child(button_up_.g());
    add_child(bg_fon_);
    add_child(main_polz_);
    add_child(mouse_hint_);
    add_child(button_down_.g());
    repaint_polz();
}

int Uni_scroll::track_top() const {
    return to_int(button_up_.g().height()) + kGap;
}

void Uni_scroll::repaint_polz() {
    set_visible(real_height_big >= 0);
    const double height = settings_.height;
    const int length =
        std::max(to_int(round_half_up(height / (real_height_big + height) * height)), settings_.min_h_polz);
    // The cap wins over `min_h_polz` and leaves the thumb room to travel: a track of 100 allows at
    // most 72, leaving 28.
    thumb_height_ = std::min(length, to_int(kLongestThumbShare * height_fon_)) + kThumbOverhang;
    main_polz_.set_length(thumb_height_);
    repos(settings_.offset);
}

void Uni_scroll::repos(int pos_y) {
    settings_.offset = pos_y;
    const double pixels_per_unit = real_height_big > 0 ? static_cast<double>(thumb_travel()) / real_height_big : 0;
    main_polz_.set_y(track_top() + round_half_up(pixels_per_unit * -pos_y));
}

void Uni_scroll::scroll_to(double offset) {
    // The inner `min` keeps the lower bound from rising above 0, which `std::clamp` requires, when
    // the range is negative.
    const int within_range = std::clamp(to_int(offset), std::min(-real_height_big, 0), 0);
    settings_.scroll_to(within_range);
    repos(within_range);
}

void Uni_scroll::drag(Point pointer) {
    // The press cleared this flag, so a 1 here ends the drag even if this area got no `Up`.
    if (Main::mouse_up == 1) dragging_ = false;
    if (!dragging_) return;
    // The thumb centres on the pointer. With a thumb of 100, a travel of 300 and a range of 600, a
    // pointer at 200 gives a top of 150 and an offset of -300.
    const double thumb_top = mouse_hint_.to_local(pointer).y - thumb_height_ / 2.0;
    scroll_to(-thumb_top / thumb_travel() * real_height_big);
}
