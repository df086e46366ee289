/*
 * Follows runes through several screens in one game, from buying and fusing to setting, taking out
 * and raising an altar, and compares the stock and the yield of a dig after the main steps. The
 * fixture's helpers bundle the taps of one action, and each counts on the state the step before it
 * left, such as an empty slot or enough runes. Fusions and take-outs end on the clock, so tests
 * wait, or let the device's time pass between two runs, before they read stock() again.
 */
#include "model/altars/l_planet.h"
#include "model/digging/l_scr_1.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/l_essenc.h"
#include "with_runes.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// Of the three weakest kinds.
std::vector<double> stock() {
    using L_essenc::essenc_array;
    return {essenc_array[1].count, essenc_array[2].count, essenc_array[3].count};
}

class RunesJourney : public WithRunes {
protected:
    /// A game whose first pickaxe is revealed, and so has a slot to fill.
    void play_with_runes(double weakest, double crystals = 0, double essences = 0) {
        play([=] {
            games::reveal_pickaxes(1);
            L_essenc::gain(1, weakest);
            L_prestige::now_count_prestige2 = crystals;
            L_planet::meteor = essences;
        });
    }

    /// Each of the five comes out as the second kind.
    void buy_cheapest_set(Text button) {
        // Each rune uses up two queued values, and a first value of 0.95 gives the second kind.
        // They must be queued before the tap that buys the set.
        for (int rune = 0; rune < 5; ++rune) device.roll({0.95, 0.5});
        tap(label(button));
    }

    void set_weakest_rune() {
        open_page(kInsertion);
        tap(label(Text::Insert));
        tap(label(Text::SelectRune));
    }

    void set_second_rune_from_pickaxe_shop() {
        open_tab(Tab::Mine);
        tap(picture("kirka_70"));
        tap(picture("ess0"));
        tap(label(Text::GoToRuneSelection));
        // The pull is short enough that the first kind's button still counts, so index 1 below
        // means the second kind.
        drag(picture("ess2"), {0, -100});
        tap(label(Text::SelectRune, 1));
        tap(label(kOk));
        tap(picture(kCross.up));
    }

    /// The first altar's card, and then its dialog, each have a button with these words.
    void raise_water_altar(Text button) {
        tap(label(button));
        tap(label(button));
    }
};

TEST_F(RunesJourney, FromTheFirstSetToTheTopOfAnAltar) {
    play_with_runes(50'000, 2000, 1e30);
    ASSERT_EQ(dig(), 1);

    open_tab(Tab::Runes);
    tap(label(Text::BuyNewRunes));
    buy_cheapest_set(Text::BuyRuneSet);
    buy_cheapest_set(Text::BuySameSetAgain);
    // Two sets at 990 crystals leave 2000 - 1980 = 20, and their ten runes are all of the second
    // kind.
    EXPECT_TRUE(sees("Crystals: \r20 left"));
    ASSERT_THAT(stock(), ElementsAre(50'000, 10, 0));
    tap(label(Text::Close));
    tap(picture(kCross.up));

    open_page(kFusion);
    // The second kind goes first because a started fusion loses its Fuse button, which would shift
    // the index of the buttons after it. It turns 10 runes into 1, and the first kind turns 100
    // into 10.
    tap(label(Text::Fuse, 1));
    tap(label(Text::Fuse, 0));
    ASSERT_THAT(stock(), ElementsAre(49'900, 0, 0));
    wait(kWaitSeconds);
    ASSERT_THAT(stock(), ElementsAre(49'900, 10, 1));

    set_weakest_rune();
    ASSERT_THAT(stock(), ElementsAre(49'899, 10, 1));
    EXPECT_EQ(dig(), 2);

    open_page(kInsertion);
    tap(label(Text::TakeOut));
    EXPECT_EQ(dig(), 2);
    wait(kWaitSeconds);
    ASSERT_THAT(stock(), ElementsAre(49'900, 10, 1));
    EXPECT_EQ(dig(), 1);

    set_second_rune_from_pickaxe_shop();
    ASSERT_THAT(stock(), ElementsAre(49'900, 9, 1));
    EXPECT_EQ(dig(), 3);

    open_page(kAltars);
    raise_water_altar(Text::CreateAltar);
    ASSERT_THAT(stock(), ElementsAre(49'899, 9, 1));
    // The second kind adds 2 to the base yield of 1, and the new altar multiplies that 3 by 1.25.
    // It also costs one rune of the first kind.
    EXPECT_EQ(dig(), 3 * 1.25);

    open_page(kAltars);
    for (int level = 2; level <= 80; ++level) raise_water_altar(Text::UpgradeAltar);
    EXPECT_THAT(texts(), IsSupersetOf({"Level: 80/80", "Everything is upgraded"}));
    EXPECT_FALSE(sees(Text::UpgradeAltar));
}

TEST_F(RunesJourney, AFusionAndATakeOutGoOnThroughARestart) {
    one_run([&] {
        // Of the 111 runes one goes into the slot and 100 into the fusion, which leaves 10. The
        // returned rune makes that 11 in the last run, beside 10 new ones of the second kind.
        play_with_runes(111);
        set_weakest_rune();
        tap(label(Text::TakeOut));
        open_page(kFusion);
        tap(label(Text::Fuse));
        // The run must last until the game has saved itself, or the next one would not know of the
        // two countdowns.
        wait(kAutosaveSeconds);
    });

    device.pass(3500);
    one_run([&] {
        play();
        open_page(kFusion);
        wait(1.1);
        EXPECT_TRUE(sees("0min 5sec"));
        EXPECT_EQ(count_pictures("img_ess_100_10"), 1);
        EXPECT_THAT(stock(), ElementsAre(10, 0, 0));
        EXPECT_EQ(Kirka::es_kirk_array[1], 1);
    });

    device.pass(7000);
    one_run([&] {
        play();
        wait(0.6);
        EXPECT_THAT(stock(), ElementsAre(11, 10, 0));
        EXPECT_EQ(Kirka::es_kirk_array[1], 0);
    });
}

TEST_F(RunesJourney, AFusionThatEndsUnderTheOpenPickerAddsItsKindThere) {
    // The fusion takes all ten, so no second kind is known when the picker opens. Its row has to
    // appear without the picker being opened again.
    play_with_runes(10);
    open_page(kFusion);
    tap(label(Text::Fuse));
    open_page(kInsertion);
    tap(label(Text::Insert));
    EXPECT_EQ(count_pictures("ess2"), 0);
    wait(kWaitSeconds);
    EXPECT_EQ(count_pictures("ess2"), 1);
}

}  // namespace
