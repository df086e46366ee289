#pragma once

#include "widgets/tap_area.h"

/// The dark layer under a popup, over the whole 800-unit band. Its owner adds `fon` beneath the popup.
class Uni_dark_fon {
public:
    static constexpr double kAlpha = 0.7;

    /// The layer shows at the square of `fon_dark_alpha`. With `fon_dark_have_function` 1, a tap on it hides `screen`.
    explicit Uni_dark_fon(runtime::DisplayObject& screen, double fon_dark_alpha = kAlpha,
                          int fon_dark_have_function = 1);

    TapArea fon;
};
