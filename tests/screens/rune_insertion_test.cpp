#include "app/application.h"
#include "model/digging/l_scr_1.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/l_essenc.h"
#include "model/runes/rune_slots.h"
#include "support/playing.h"

namespace {

constexpr Point kVeil{320, 20};

double stock(int kind) {
    return L_essenc::essenc_array[kind].count;
}

/// One pickaxe, holding a rune of the third kind.
void one_rune_set() {
    games::reveal_pickaxes(1);
    L_essenc::gain(3, 0);
    Kirka::es_kirk_array[1] = 3;
}

class InsertingRunes : public Playing {
protected:
    void open_page() {
        open_tab(Tab::Runes);
        tap(picture("icon2"));
    }

    /// What a tap on the mine yields when the dice find the first metal, and no bonus.
    double dig() {
        open_tab(Tab::Mine);
        const double before = L_scr_1::res[1];
        device.roll({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        tap({400, 180});
        return L_scr_1::res[1] - before;
    }
};

TEST_F(InsertingRunes, ARuneRaisesTheYieldUntilItsTakeOutEnds) {
    play([] {
        games::reveal_pickaxes(1);
        L_essenc::gain(3, 2);
    });
    EXPECT_EQ(dig(), 1);
    open_page();
    EXPECT_FALSE(sees(Text::TakeOut));
    tap(picture("ess0"));
    tap(label(Text::SelectRune));
    EXPECT_EQ(stock(3), 1);

    tap(label(Text::TakeOut));
    wait(1.5);
    EXPECT_TRUE(sees("0min 8sec"));
    EXPECT_FALSE(sees(Text::TakeOut));
    EXPECT_EQ(dig(), 5);

    wait(9);
    EXPECT_EQ(stock(3), 2);
    EXPECT_EQ(dig(), 1);
}

TEST_F(InsertingRunes, AFullSlotAndAnEmptyStockChangeNothing) {
    play([] {
        one_rune_set();
        L_essenc::gain(1, 1);
    });
    open_page();
    tap(label(Text::Insert));
    tap(label(Text::SelectRune, 1));
    EXPECT_FALSE(sees(Text::PickaxeHasRune));
    tap(label(Text::SelectRune));
    EXPECT_TRUE(sees(Text::PickaxeHasRune));
    EXPECT_EQ(stock(1), 1);
    EXPECT_EQ(Kirka::es_kirk_array[1], 3);

    tap(label(kOk));
    EXPECT_TRUE(sees(Text::SelectRune));
    tap(kVeil);
    tap(picture("buy_new_kirka_cross"));
    EXPECT_TRUE(sees(Text::RunesHubTitle));
}

TEST_F(InsertingRunes, ADragOpensNoPickerButStillTakesOut) {
    play(one_rune_set);
    open_page();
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
    open_page();
    for (int i = 0; i < 16; ++i) drag({100, 350}, {0, -240});
    EXPECT_FALSE(sees("#30"));
    EXPECT_NEAR(centre_of(picture("kirka31_110")).y, 300, 5);
}

TEST_F(InsertingRunes, ThePickerListsEveryKindHoweverItWasObtained) {
    play([] { games::reveal_pickaxes(1); });
    open_page();
    tap(label(Text::Insert));
    EXPECT_TRUE(sees(Text::NoRunesYet));
    tap(kVeil);

    for (const int kind : {2, 5, 9}) L_essenc::gain(kind, 1);
    tap(label(Text::Insert));
    EXPECT_FALSE(sees(Text::NoRunesYet));
    drag({280, 350}, {0, -280});
    tap(label(Text::SelectRune, 1));
    EXPECT_EQ(Kirka::es_kirk_array[1], 9);
}

TEST_F(InsertingRunes, ATakeOutFinishesAcrossARestart) {
    one_run([&] {
        play(one_rune_set);
        open_page();
        tap(label(Text::TakeOut));
        wait(3);
        EXPECT_EQ(stock(3), 0);
    });
    device.pass(11'000);
    one_run([&] {
        play();
        frames(11);
        EXPECT_EQ(stock(3), 1);
        EXPECT_EQ(Kirka::es_kirk_array[1], 0);
    });
}

TEST_F(InsertingRunes, AnAdvertSkipsTheLongWait) {
    play([] {
        one_rune_set();
        games::with_adverts();
        Main::advert_service_connected = true;
    });
    open_page();
    tap(label(Text::TakeOut));
    wait(1);
    EXPECT_TRUE(sees("29min "));
    EXPECT_FALSE(sees(Text::Insert));
    tap(label(Text::Instantly));
    EXPECT_EQ(stock(3), 0);

    Main::place_ad = Placement::InstantTakeOut;
    Main::onRewardGranted();
    EXPECT_EQ(stock(3), 1);
    EXPECT_TRUE(sees(Text::Insert));
}

}  // namespace
