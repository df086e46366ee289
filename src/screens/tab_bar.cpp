/*
 * Builds a column of button, marker and icon for each tab, in the narrow or the wide layout. The
 * width is looked at once, in InitScreen(), which must run before mark(), since that uses the
 * markers made there.
 */
#include "screens/tab_bar.h"

#include "core/shell.h"
#include "screens/common/pictures.h"

namespace {

struct Layout {
    ButtonLook look;
    double left;
    double step;
    double icon_offset;
};

constexpr Layout kNarrow{{"menu_button2", "menu_button_hover2", "menu_button_pressed2"}, 5, 128, 0};
constexpr Layout kWide{{"menu_button2_150", "menu_button_hover2_150", "menu_button_pressed2_150"}, 10, 158, 15};
constexpr double kTop = 380;

}  // namespace

void TabBar::InitScreen() {
    const bool wide = Main::vid_width >= Main::kWideBand;
    const Layout& layout = wide ? kWide : kNarrow;
    set_x(wide ? Main::x800 : Main::x640);
    for (int i = 0; i < kTabCount; ++i) {
        const Point at{layout.left + layout.step * i, kTop};
        add_button({.look = layout.look, .at = at, .on_click = [this, i] { on_press_(static_cast<Tab>(i)); }});
        // The marker is the button's own pressed picture in the same place, so a marked tab looks
        // held down.
        markers_[i] = &add_image(layout.look.down, at);
        // Icon names count from 1 while tabs count from 0.
        add_image(pictures::numbered("down_button_", i + 1), at + Point{layout.icon_offset, 0});
    }
}

void TabBar::mark(Tab current) {
    for (int i = 0; i < kTabCount; ++i) markers_[i]->set_visible(i == static_cast<int>(current));
}
