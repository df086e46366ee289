#pragma once

#include "widgets/tap_area.h"

/// The dark layer under a popup, over the whole screen, margins and all. Its owner adds `fon` beneath the popup and
/// puts it at the stage's top-left corner.
class Uni_dark_fon {
public:
    static constexpr double kAlpha = 0.7;

    /// The layer shows at the square of `fon_dark_alpha`. With `fon_dark_have_function` 1, a tap on it hides `screen`.
    explicit Uni_dark_fon(runtime::DisplayObject& screen, double fon_dark_alpha = kAlpha,
                          int fon_dark_have_function = 1);

    TapArea fon;
};
