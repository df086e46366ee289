#pragma once

#include <string_view>

#include "model/digging/l_scr_1.h"
#include "model/runes/l_essenc.h"
#include "support/playing.h"

/// A player who has business in the runes hub.
class WithRunes : public Playing {
protected:
    /// The pages, by their icons.
    static constexpr std::string_view kFusion = "icon1";
    static constexpr std::string_view kInsertion = "icon2";
    static constexpr std::string_view kAltars = "icon3";
    /// The ten seconds of a fusion or a take-out, and the half second until the game next looks at the clock.
    static constexpr double kWaitSeconds = 10.6;

    static double runes(int kind) { return L_essenc::essenc_array[kind].count; }

    void open_page(std::string_view icon) {
        open_tab(Tab::Runes);
        tap(picture(icon));
    }

    /// What one tap on the mine brings when it strikes the first metal.
    double dig() {
        open_tab(Tab::Mine);
        const double before = L_scr_1::res[1];
        device.roll({0.25, 0.99});
        tap({400, 200});
        return L_scr_1::res[1] - before;
    }
};
