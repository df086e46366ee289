#include "screens/workers/people_sprite_polzunok.h"

#include <algorithm>

#include "core/main_param.h"

namespace {

constexpr Rect kBar{0, 0, 290, 6};
/// How far the bar's end moves in one dig period.
constexpr double kTravel = 295;

/// The values of `main_param::worker_animate_2`.
enum class Style { None = 0, SlidingPicture = 1, GrowingFill = 2 };

Style style() {
    return static_cast<Style>(main_param::worker_animate_2);
}

}  // namespace

void people_sprite_polzunok::InitScreen() {
    set_clip(in_pixels(kBar));
    if (style() != Style::None) add_tint(kBar, colors::kDarkSand, 0.5);
    polz = &add_image("polzunok_worker", {-kBar.width, 0});
    polz_q = &add<runtime::Shape>({});
}

void people_sprite_polzunok::show_progress(double share) {
    repos(runtime::to_int(share * kTravel - kTravel));
}

/// `n` is how far the bar's end lies from its goal, 0 or less.
void people_sprite_polzunok::repos(int n) {
    if (style() == Style::SlidingPicture) polz->set_x(n);
    if (style() == Style::GrowingFill)
        polz_q->set_fills({{in_pixels(Rect{0, 0, std::max(0.0, kBar.width + n), kBar.height}), colors::kGo}});
}
