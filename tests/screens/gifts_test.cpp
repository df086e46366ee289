/*
 * Follows gifts from opening to payment: the twelve-hour gift, the two-hour gift, the pickaxe
 * refund and the chests. Random draws are fixed with device.roll before the tap that uses them, so
 * the prize is known in advance. The prize is paid when it is drawn and OK merely closes the
 * panel, which the tests prove by comparing a snapshot of the holdings before and after OK. The
 * last group ends the game with a gift still on screen and checks the save in a new run.
 */
#include "model/rewards/gifts.h"

#include "model/digging/l_scr_1.h"
#include "model/market/l_scr_4.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/rewards/l_bonus.h"
#include "model/runes/l_essenc.h"
#include "screens/common/scene.h"
#include "screens/rewards/bonus_ad_2hour.h"
#include "support/playing.h"

namespace {

constexpr double kTwelveHoursMs = 43'200'000;

// Snapshot of everything a gift here can pay, compared as a whole so that an unexpected payment in
// another currency also fails the test. The stream operator makes such a failure readable.
struct Holdings {
    double money = 0;
    double metal = 0;
    double crystals = 0;
    double runes = 0;

    static Holdings now() {
        return {main_param::total_many, L_scr_1::res[1], L_prestige::crystals(), L_essenc::essenc_array[1].count};
    }
    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        return out << held.money << "$, " << held.metal << " metal, " << held.crystals << " crystals, " << held.runes
                   << " runes";
    }
};

class Gifts : public Playing {
protected:
    void SetUp() override {
        play([] {
            L_essenc::open_es_scr = 1;
            L_scr_4::auto_sell_best_prise = 0;
        });
    }

    void open_gift() { tap(picture("bonus_button_scr1")); }
};

TEST_F(Gifts, EachPrizeOfTheTwelveHourGiftIsPaidAsItShowsAndOkOnlyClosesIt) {
    struct Case {
        double draw;
        const char* picture;
        const char* amount;
        Holdings after;
    };
    // The expected holdings add up from case to case, because all three gifts are opened in the
    // same game. Draws of 0.0, 0.5 and 0.9 give metal, crystals and runes.
    for (const Case& each : {Case{0.0, "res1", "100", {0, 100, 0, 0}}, Case{0.5, "perl", "10", {0, 100, 10, 0}},
                             Case{0.9, "ess1_50", "3", {0, 100, 10, 3}}}) {
        SCOPED_TRACE(each.picture);
        // go_away takes seconds. One second beyond twelve hours makes the gift due again for the
        // next case.
        go_away(kTwelveHoursMs / 1000 + 1);
        device.roll({each.draw});
        open_gift();
        EXPECT_THAT(texts(), testing::ElementsAre("Gift", each.amount, kOk));
        EXPECT_EQ(count_pictures(each.picture), 1);
        EXPECT_EQ(Holdings::now(), each.after);

        // A tap beside the panel leaves it open, unlike the tap on OK.
        tap(Point{50, 440});
        EXPECT_THAT(texts(), testing::ElementsAre("Gift", each.amount, kOk));
        tap(label(kOk));
        EXPECT_EQ(Holdings::now(), each.after);
    }
}

TEST_F(Gifts, AnOpeningDuringTheCountdownPaysNothingEvenWhenItRunsOut) {
    open_gift();
    tap(label(kOk));
    // Taken after the first gift was paid, so any later difference would come from the opening
    // during the countdown.
    const Holdings before = Holdings::now();

    // 43,200 - 3,290.5 = 39,909.5 seconds remain, that is 11h 5m 9.5s, shown with the fraction
    // dropped. The half second keeps the reading away from the moment the display changes.
    go_away(54 * 60 + 50.5);
    open_gift();
    EXPECT_TRUE(sees(Text::NextGiftIn));
    EXPECT_TRUE(sees("11h 5m 9s"));
    EXPECT_EQ(count_pictures("bg_jewel"), 0);
    wait(1);
    EXPECT_TRUE(sees("11h 5m 8s"));

    // The countdown runs out while its panel is open. It stops at zero and pays nothing; the prize
    // comes with the next opening.
    go_away(kTwelveHoursMs / 1000);
    frames(1);
    EXPECT_EQ(label("0h 0m 0s").text(), "0h 0m 0s");
    tap(label(kOk));
    EXPECT_EQ(Holdings::now(), before);

    open_gift();
    EXPECT_FALSE(sees(Text::NextGiftIn));
    EXPECT_EQ(count_pictures("bg_jewel"), 1);
}

TEST_F(Gifts, TheGlowTurnsAboutThePrize) {
    open_gift();
    const runtime::DisplayObject& glow = picture("shine_jewel");
    const double before = glow.to_stage().degrees;
    // One degree a frame. The centre is compared as well, because a glow turning about its corner
    // would drift off the disc.
    frames(45);
    EXPECT_EQ(glow.to_stage().degrees, before + 45);
    const Point disc = picture("bg_jewel").stage_bounds().centre();
    EXPECT_NEAR(glow.stage_bounds().centre().x, disc.x, 1);
    EXPECT_NEAR(glow.stage_bounds().centre().y, disc.y, 1);
}

TEST_F(Gifts, TheTwoHourGiftPaysAndMovesOnlyItsOwnClock) {
    device.roll({0.5});
    scene::bonus_ad2h->open();
    tap(label(kOk));
    EXPECT_EQ(L_prestige::crystals(), 10);
    // Two hours in milliseconds. The twelve-hour gift must still be due, as its clock was not
    // touched.
    EXPECT_EQ(main_param::prize_time_game_ad, 7'200'000);
    EXPECT_TRUE(gifts::is_due());
}

TEST_F(Gifts, ThePickaxeGiftRefundsOnePriceWhenSeveralWorkersGetThePickaxe) {
    games::give_workers(3, 4);
    games::reveal_pickaxes(4);
    Buy_new_kirka::mode_buy = 1;
    // Exactly the price for three workers at 20M each. The purchase takes all 60M and the gift
    // returns 20M, the price of one pickaxe rather than of the whole order.
    main_param::total_many = 3 * 20e6;
    open_tab(Tab::Workers);
    wait(0.5);
    tap(picture("button_worker"));
    drag(Point{217, 400}, {0, -250});
    tap(label("20M$"));

    EXPECT_THAT(texts(), testing::ElementsAre("Gift", "20M$", kOk));
    EXPECT_EQ(main_param::total_many, 20e6);
    tap(label(kOk));
    EXPECT_EQ(main_param::total_many, 20e6);
}

TEST_F(Gifts, TheFirstChestPaysWhatItShowsAndTheVeilClosesTheChests) {
    L_bonus::visible = 1;
    frames(1);
    // The second and third chests do not open; the first is the one that works.
    tap(picture("locked_chest", 1));
    tap(picture("locked_chest", 2));
    EXPECT_FALSE(sees(Text::YouHaveGot));

    const auto open_chest = [&](double roll, std::string_view prize) {
        // Two draws are supplied for a chest, and the second is the one varied here to change the
        // prize.
        device.roll({0, roll});
        tap(picture("locked_chest"));
        // The veil does not close the chests while a prize is up. The same tap closes them at the
        // end of the test, when no prize is showing.
        tap(Point{320, 440});
        EXPECT_EQ(count_pictures(prize), 1);
        EXPECT_FALSE(sees("$"));
        tap(label(kOk));
    };
    open_chest(0.5, "res1");
    EXPECT_EQ(Holdings::now(), (Holdings{0, 100, 0, 0}));
    open_chest(0.9, "perl");
    EXPECT_EQ(Holdings::now(), (Holdings{0, 100, 10, 0}));
    games::give_workers(1);
    open_chest(0.1, "dollar");
    EXPECT_GT(L_bonus::get_many, 0);
    // The money prize is not a fixed figure, so it is compared with the amount that L_bonus holds.
    EXPECT_EQ(Holdings::now(), (Holdings{L_bonus::get_many, 100, 10, 0}));

    tap(Point{320, 440});
    EXPECT_EQ(count_pictures("locked_chest"), 0);
}

/// A game that ends while a gift is up, as by Esc or a kill, and is started again.
class GiftsAcrossRuns : public Playing {
protected:
    // Ends the run without tapping OK, after the autosave has had time to write. Whatever the next
    // run finds was therefore saved while the gift was still on screen.
    void end_the_game_while(const std::function<void()>& gift_is_up, const Action& prepare = {}) {
        one_run([&] {
            play([&] {
                L_scr_4::auto_sell_best_prise = 0;
                if (prepare) prepare();
            });
            gift_is_up();
            EXPECT_TRUE(sees(kOk));
            wait(kAutosaveSeconds);
        });
    }
};

TEST_F(GiftsAcrossRuns, ATwelveHourPrizeIsKeptOnceDrawnAndNeverDrawnAgain) {
    end_the_game_while([&] {
        device.roll({0.5});
        tap(picture("bonus_button_scr1"));
        EXPECT_TRUE(sees("10"));
    });
    one_run([&] {
        play();
        // Already there before the gift is touched, so the prize came from the save. A draw of 0.0
        // now would add 100 metal if the gift could be opened again.
        EXPECT_EQ(L_prestige::crystals(), 10);
        device.roll({0.0});  // Metals, if the gift were drawn again.
        tap(picture("bonus_button_scr1"));
        EXPECT_TRUE(sees(Text::NextGiftIn));
        EXPECT_EQ(count_pictures("bg_jewel"), 0);
        tap(label(kOk));
        EXPECT_EQ(Holdings::now(), (Holdings{.crystals = 10}));
    });
}

TEST_F(GiftsAcrossRuns, APickaxeRefundIsKeptWithThePurchase) {
    end_the_game_while(
        [&] {
            tap(picture("kirka_70"));
            tap(label("20M$"));
            EXPECT_THAT(texts(), testing::ElementsAre("Gift", "20M$", kOk));
        },
        [] {
            main_param::my_kirka = 4;
            main_param::total_many = 25e6;
        });
    one_run([&] {
        play();
        EXPECT_EQ(main_param::my_kirka, 5);
        // 25M less the price of 20M plus the refund of 20M. A save holding the purchase without
        // its refund would give 5M.
        EXPECT_EQ(main_param::total_many, 25e6);
    });
}

}  // namespace
