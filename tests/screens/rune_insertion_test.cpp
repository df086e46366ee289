/*
 * Plays the rune insertion page by taps, drags and waits, then checks the screen against the model
 * behind it. Tests prepare the stock and the slots in a callback given to play, open the page with
 * kInsertion and act on what is drawn. Kirka::es_kirk_array holds the kind that sits in a
 * pickaxe's slot, with 0 for an empty one, while runes(kind) reads the stock. A take-out runs on
 * the clock, so a rune leaves its slot and returns to stock only after time has passed or an
 * advert has been watched.
 */
#include "model/digging/l_scr_1.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/l_essenc.h"
#include "model/runes/rune_slots.h"
#include "with_runes.h"

namespace {

constexpr Point kVeil{320, 20};

/// One pickaxe, holding a rune of the third kind.
void one_rune_set() {
    games::reveal_pickaxes(1);
    // The stock of this kind stays at zero because its one rune sits in the slot, so runes(3)
    // turns to 1 only when a take-out ends.
    L_essenc::gain(3, 0);
    Kirka::es_kirk_array[1] = 3;
}

using InsertingRunes = WithRunes;

TEST_F(InsertingRunes, ARuneRaisesTheYieldUntilItsTakeOutEnds) {
    play([] {
        games::reveal_pickaxes(1);
        L_essenc::gain(1, 2);
    });
    EXPECT_EQ(dig(), 1);
    open_page(kInsertion);
    EXPECT_FALSE(sees(Text::TakeOut));
    tap(picture("ess0"));
    tap(label(Text::SelectRune));
    EXPECT_EQ(runes(1), 1);

    tap(label(Text::TakeOut));
    wait(1.5);
    // The take-out lasts about ten seconds here: 1.5 seconds in, the countdown reads 8. The rune
    // goes on counting meanwhile, so the yield stays 2 until the further 9 seconds bring it back
    // to 1.
    EXPECT_TRUE(sees("0min 8sec"));
    EXPECT_FALSE(sees(Text::TakeOut));
    EXPECT_EQ(dig(), 2);

    wait(9);
    EXPECT_EQ(runes(1), 2);
    EXPECT_EQ(dig(), 1);
}

TEST_F(InsertingRunes, AFullSlotAndAnEmptyStockChangeNothing) {
    play([] {
        one_rune_set();
        L_essenc::gain(1, 1);
        L_essenc::gain(2, 0);
    });
    open_page(kInsertion);
    tap(label(Text::Insert));
    // This row's kind has no stock, and the tap gives no message although the slot is full. The
    // row with stock does reach the full slot and says so.
    tap(label(Text::SelectRune, 1));
    EXPECT_FALSE(sees(Text::PickaxeHasRune));
    tap(label(Text::SelectRune));
    EXPECT_TRUE(sees(Text::PickaxeHasRune));
    EXPECT_EQ(runes(1), 1);
    EXPECT_EQ(Kirka::es_kirk_array[1], 3);

    tap(label(kOk));
    EXPECT_TRUE(sees(Text::SelectRune));
    tap(kVeil);
    tap(picture("buy_new_kirka_cross"));
    EXPECT_TRUE(sees(Text::RunesHubTitle));
}

TEST_F(InsertingRunes, ADragOpensNoPickerButStillTakesOut) {
    play(one_rune_set);
    open_page(kInsertion);
    drag(label(Text::Insert), {0, 14});
    drag(picture("ess3"), {0, 14});
    EXPECT_FALSE(sees(Text::SelectRune));
    drag(label(Text::TakeOut), {0, 14});
    EXPECT_TRUE(rune_slots::is_taking_out(1));
}

TEST_F(InsertingRunes, TheBestPickaxeCanBeReachedPastOneNotYetRevealed) {
    play([] {
        games::reveal_pickaxes(29);
        Kirka::open_kirk[31] = 1;
    });
    open_page(kInsertion);
    for (int i = 0; i < 16; ++i) drag({100, 350}, {0, -240});
    EXPECT_FALSE(sees("#30"));
    EXPECT_NEAR(centre_of(picture("kirka31_110")).y, 300, 5);
}

TEST_F(InsertingRunes, ThePickerListsEveryKindHoweverItWasObtained) {
    play([] { games::reveal_pickaxes(1); });
    open_page(kInsertion);
    tap(label(Text::Insert));
    EXPECT_TRUE(sees(Text::NoRunesYet));
    tap(kVeil);

    for (const int kind : {1, 3}) L_essenc::gain(kind, 1);
    tap(label(Text::Insert));
    EXPECT_FALSE(sees(Text::NoRunesYet));
    drag({280, 350}, {0, -280});
    EXPECT_EQ(count_pictures("ess2"), 0);
    tap(label(Text::SelectRune));
    EXPECT_EQ(Kirka::es_kirk_array[1], 3);
}

TEST_F(InsertingRunes, ATakeOutFinishesAcrossARestart) {
    one_run([&] {
        play(one_rune_set);
        open_page(kInsertion);
        tap(label(Text::TakeOut));
        wait(3);
        EXPECT_EQ(runes(3), 0);
    });
    // The 3 seconds already waited and these 11 outlast the take-out while no game is running. The
    // second run never opens the insertion page, so the rune must come back without it.
    device.pass(11'000);
    one_run([&] {
        play();
        frames(11);
        EXPECT_EQ(runes(3), 1);
        EXPECT_EQ(Kirka::es_kirk_array[1], 0);
    });
}

TEST_F(InsertingRunes, AnAdvertSkipsTheLongWait) {
    play([] {
        one_rune_set();
        games::with_advert_service();
    });
    open_page(kInsertion);
    tap(label(Text::TakeOut));
    wait(1);
    EXPECT_TRUE(sees("29min "));
    EXPECT_FALSE(sees(Text::Insert));
    // The covered Insert does not count for sees, so its text field is looked for among the drawn
    // objects instead.
    const std::vector<runtime::DisplayObject*> all_drawn = drawn();
    EXPECT_TRUE(std::ranges::any_of(all_drawn, [](const runtime::DisplayObject* thing) {
        const auto* words = dynamic_cast<const runtime::TextField*>(thing);
        return words != nullptr && words->text() == text(Text::Insert);
    })) << "Insert stays shown beneath Instantly";
    tap(label(Text::Instantly));
    EXPECT_EQ(runes(3), 0);

    watch_advert(Placement::InstantTakeOut);
    EXPECT_EQ(runes(3), 1);
    EXPECT_TRUE(sees(Text::Insert));
}

}  // namespace
