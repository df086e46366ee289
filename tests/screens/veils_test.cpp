/*
 * Opens popups from a table one after another in a single running game, on two screen shapes, and
 * checks the veil behind them. For an entry the test goes to the screen beneath, reads four corner
 * pixels, opens the popup, reads the same pixels again and compares the brightness. It then taps
 * the corners to see whether the popup closes. The entries share one game, so an entry's last step
 * has to bring back the screen from which the next one starts.
 */
#include <array>

#include "model/altars/l_planet.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/prestige/l_prestige.h"
#include "support/playing.h"

namespace {

/// Of the light that reaches the eye without a veil, the share that gets through one: 1 - 0.7 x 0.7.
constexpr double kThroughVeil = 0.51;

/// A popup on a veil, and what a tap on the veil beside it does.
struct VeiledPopup {
    const char* name;
    // Runs before the bare corners are read, so that both readings have the same screen under
    // them.
    void (*go_beneath)(Player&);
    void (*open)(Player&);
    bool (*is_up)(Player&);
    bool veil_closes;
    // Runs with the popup already closed if its veil closes it; otherwise this step has to close
    // the popup itself.
    void (*leave)(Player&);
};

void stay(Player&) {}

const std::array kPopups{
    VeiledPopup{
        "the pickaxe shop, on the root scene's veil",
        stay,
        [](Player& player) { player.tap(player.picture("kirka_70")); },
        [](Player&) { return Buy_new_kirka::visible == 1; },
        true,
        stay,
    },
    VeiledPopup{
        "the note on essences, on a veil of its own",
        stay,
        [](Player& player) { player.tap(player.picture("card_meteorit")); },
        [](Player& player) { return player.sees(Text::AboutEssences); },
        true,
        stay,
    },
    VeiledPopup{
        "the rune shop, whose layer starts at the screen's edge, on a veil that does nothing",
        [](Player& player) { player.open_tab(Tab::Runes); },
        [](Player& player) { player.tap(player.label(Text::BuyNewRunes)); },
        [](Player& player) { return player.sees(Text::RuneShopTitle); },
        false,
        [](Player& player) {
            // The corner taps have left this popup up, so the cross comes before the change of
            // tab.
            player.tap(player.picture(kCross.up));
            player.open_tab(Tab::Mine);
        },
    },
    VeiledPopup{
        "the restart panel, over the title menu",
        [](Player& player) { player.tap(player.picture("go_menu_button")); },
        [](Player& player) { player.tap(player.label(Text::Prestige)); },
        [](Player& player) { return player.sees(Text::ResetExplanation); },
        true,
        [](Player& player) { player.tap(player.label(Text::Play)); },
    },
};

/// Screens where the bands leave room: beside them on a wide phone, below them on a squarer screen.
class Veils : public Playing, public testing::WithParamInterface<runtime::Size> {
protected:
    // Set in the constructor because start() builds the stage from device.screen.
    Veils() { device.screen = GetParam(); }

    /// A pixel in each corner of the screen.
    std::array<Point, 4> corners() const {
        // One pixel in from the edge: on a width of 2400 the last column is 2399 and this gives
        // 2398.
        const double right = GetParam().width - 2;
        const double bottom = GetParam().height - 2;
        return {Point{1, 1}, Point{right, 1}, Point{1, bottom}, Point{right, bottom}};
    }

    std::array<runtime::Color, 4> corner_colours() {
        const runtime::Image& image = camera().shoot();
        std::array<runtime::Color, 4> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            colours[i] = image.at(static_cast<int>(corners()[i].x), static_cast<int>(corners()[i].y));
        }
        return colours;
    }

    // The sum of the three channels, 0 to 765, with the top byte masked off: 0x102030 gives 16 +
    // 32 + 48 = 96.
    static double brightness(runtime::Color colour) {
        return ((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF);
    }

    /// The player's units of a device pixel.
    static Point in_units(Point pixel) { return {(pixel.x - Main::x640) * Main::scale, pixel.y * Main::scale}; }
};

TEST_P(Veils, EveryKindOfVeilDarkensTheWholeScreenAndTakesTapsAtItsCorners) {
    play([] {
        L_planet::meteor = 5;
        L_prestige::now_count_prestige2 = 5000;
    });
    for (const VeiledPopup& popup : kPopups) {
        SCOPED_TRACE(popup.name);
        popup.go_beneath(*this);
        const auto bare = corner_colours();
        popup.open(*this);
        ASSERT_TRUE(popup.is_up(*this));
        const auto veiled = corner_colours();
        for (std::size_t i = 0; i < bare.size(); ++i) {
            // At a brightness of 60 the tolerance of 0.05 is worth 3 steps, enough for rounding in
            // three channels; darker corners would make the ratio unreliable.
            ASSERT_GT(brightness(bare[i]), 60) << "corner " << i << " is too dark to show a veil";
            EXPECT_NEAR(brightness(veiled[i]) / brightness(bare[i]), kThroughVeil, 0.05) << "corner " << i;
        }
        for (const Point corner : corners()) {
            tap(in_units(corner));
            EXPECT_EQ(popup.is_up(*this), !popup.veil_closes);
            // A closed popup is opened again so that the next corner has a veil to tap.
            if (!popup.is_up(*this)) popup.open(*this);
        }
        // The loop has just reopened a popup that its last tap closed, so one more tap is needed
        // before leaving.
        if (popup.is_up(*this) && popup.veil_closes) tap(in_units(corners().front()));
        popup.leave(*this);
    }
    EXPECT_TRUE(device.effects.empty()) << "no tap on a veil may dig";
}

INSTANTIATE_TEST_SUITE_P(Shapes, Veils, testing::Values(runtime::Size{2400, 1080}, runtime::Size{1000, 1000}));

}  // namespace
