#pragma once

#include <string_view>

#include "screens/common/screen.h"

/// A modal popup: a dark veil over the game, and a panel on it. Wherever its owner puts it, it lays itself out in the
/// 640-unit band. Its InitScreen adds the veil and then a panel, and puts the rest into the panel.
class Popup : public Screen {
public:
    /// "award_fon_1", in the middle of the band.
    static constexpr Rect kPanel{170, 100, 300, 270};

    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// An empty layer with its origin at `at` in the 640-unit band. No tap on what it holds reaches the veil.
    Screen& add_layer(Point at = {});
    /// Such a layer, with a picture for its backing.
    Screen& add_panel(std::string_view picture = "award_fon_1", Point at = {kPanel.x, kPanel.y});
    /// The small button in the middle of that panel's foot.
    static void add_foot_button(Screen& panel, const Wording& label, const Action& on_click);
};
