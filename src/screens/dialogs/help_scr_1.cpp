/*
 * Builds the help panel once and then shows or hides it by tweening its box between an open and a
 * closed rectangle. The rows come from a table, so a change of text or picture needs no new layout
 * code. `main_param::show_help` runs beside the tween: `Game_main::show_help` raises it before
 * `open`, and `click_close` drops it.
 */
#include "screens/dialogs/help_scr_1.h"

#include <array>

#include "core/main_param.h"
#include "core/shell.h"
#include "runtime/display/tween.h"
#include "screens/common/trim.h"

namespace {

constexpr Rect kOpen{0, 0, 620, 505};
// Zero width and height make the panel vanish into a point without a change of its visibility.
constexpr Rect kClosed{610, 80, 0, 0};
constexpr double kTweenSeconds = 0.5;

struct Row {
    double top;
    double height;
    const char* icon;
    double icon_x;
    Text text;
    double text_x;
    double text_width;
    int text_size;
};

// Each row starts 5 units below the foot of the one before: 67 + 80 + 5 = 152. A change of height
// has to move the rows under it.
constexpr std::array kRows{
    Row{67, 80, "down_button_1", 40, Text::HelpMine, 190, 400, 20},
    Row{152, 80, "down_button_2", 480, Text::HelpWorkers, 40, 440, 18},
    Row{237, 85, "down_button_3", 40, Text::HelpUpgrades, 190, 400, 20},
    Row{327, 80, "down_button_4", 440, Text::HelpSell, 40, 400, 20},
};
constexpr double kIconRise = 7;
constexpr double kTextMargin = 8;

}  // namespace

void help_scr_1::InitScreen() {
    add_window(*this, {.box = {20, 20, 600, 440}, .border = 5, .fill = colors::kParchment, .outline = colors::kTimber});
    add_ribbon(*this, {320, 20}, Text::HowToPlay, 24);
    add_rows();
    add_image_in("logo", {224, 411, 192, 40});
    add_button({.look = kCross, .at = {580, 10}, .on_click = [this] { click_close(); }});
}

void help_scr_1::add_rows() {
    for (const Row& row : kRows) {
        add_card(*this, {40, row.top, 560, row.height});
        add_image("halo", {row.icon_x, row.top + 3});
        add_image(row.icon, {row.icon_x, row.top - kIconRise});
        // The margin comes off both sides: the first row's text starts at 198 and is 384 wide.
        const Rect box{row.text_x + kTextMargin, row.top, row.text_width - 2 * kTextMargin, row.height};
        add_text({.box = box, .text = row.text, .size = row.text_size});
    }
}

Rect help_scr_1::local_bounds() const {
    return in_pixels(kOpen);
}

void help_scr_1::open() {
    // Ends a closing tween that is still under way, which would otherwise pull the same box the
    // other way.
    runtime::tween::stop(*this);
    tween_to(kOpen);
}

void help_scr_1::click_close() {
    tween_to(kClosed);
    // The flag drops at once, so the veil of `Game_main` goes while the panel is still shrinking.
    main_param::show_help = 0;
}

void help_scr_1::tween_to(const Rect& box) {
    const Rect goal = in_pixels(box);
    runtime::tween::to(*this, kTweenSeconds, {.x = goal.x, .y = goal.y, .width = goal.width, .height = goal.height});
}

void help_scr_1::click_write() {
    runtime::device().services().open_url(std::string("mailto:") + settings::kSupportAddress + "?subject=Oreholm");
    Main::log_event("mail");
}
