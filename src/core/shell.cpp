/*
 * Fits a layout 640 or 800 units wide to the screen by its aspect ratio, and passes analytics
 * events on while analytics are on.
 */
#include "core/shell.h"

#include "runtime/arithmetic.h"

namespace Main {
namespace {

constexpr double kNarrowAspect = 4.0 / 3.0;
constexpr double kWideAspect = 5.0 / 3.0;
constexpr double kWidestNarrowScreen = 1.566;

int left_edge(int band_width) {
    return runtime::to_int((wid - band_width / scale) / 2);
}

}  // namespace

void log_event(std::string_view name, const runtime::EventParameters& parameters) {
    if (analytics_on == 1) runtime::device().services().log_analytics_event(name, parameters);
}

void Resize() {
    const double width = wid;
    const double height = hei;
    if (width / height > kWidestNarrowScreen) {
        vid_width = kWideBand;
        // At 1280x720 this is 800 / 1200, so the wide band takes 1200 pixels. At ratios between
        // 1.566 and 5/3 the band overhangs the sides.
        scale = kWideBand / (height * kWideAspect);
    } else {
        vid_width = kNarrowBand;
        // The tighter side decides: 1000x800 gives 480 / 750 = 0.64, and 640 units then fill the
        // width.
        scale = kCanvasHeight / std::min(width / kNarrowAspect, height);
    }
    x800 = left_edge(kWideBand);
    x640 = left_edge(kNarrowBand);
}

}  // namespace Main
