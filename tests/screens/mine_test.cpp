/*
 * Plays the mine screen from the outside: tests tap, drag and let time pass, then compare the
 * model's figures with the pictures and texts in sight. Digs get a known outcome from draws queued
 * through device.roll. Game state is set in the action given to play() or written straight into
 * the model between steps, so a check often has to let a few frames pass for the screen to catch
 * up.
 */
#include "model/altars/l_planet.h"
#include "model/digging/l_scr_1.h"
#include "model/listener.h"
#include "model/market/l_scr_4.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/workers/l_scr_2.h"
#include "screens/common/pictures.h"
#include "screens/mine/scr1_sprite.h"
#include "support/playing.h"

namespace {

constexpr Point kMineMouth{400, 260};
constexpr Point kMetalsColumn{100, 200};
constexpr double kHourMs = 3'600'000;

/// With the first pickaxe: its better metal, its common one, and nothing.
constexpr double kFindsMetal2 = 0;
constexpr double kFindsMetal1 = 0.3;
constexpr double kFindsNothing = 0.999;
constexpr double kCritical = 0;
constexpr double kOrdinary = 0.5;

class Mine : public Playing {
protected:
    // The draws must be queued before the tap that uses them: the first picks the find, the second
    // decides whether it is critical.
    void dig(double find, double luck = kOrdinary) {
        device.roll({find, luck});
        tap(kMineMouth);
    }

    int count_texts(const Wording& wording) {
        const std::vector<std::string> all = texts();
        return static_cast<int>(std::count(all.begin(), all.end(), wording.value));
    }

    // The picture is centred 25 units below the top of its row, half of the 50 units the
    // expectations below allow for a row.
    double row_top(int metal) { return centre_of(picture(pictures::metal(metal))).y - 25; }
};

// Switches the automatic sale off so that stocks stay put, then gives metal n a stock of 100 + n:
// metal 3 starts with 103.
void discover_up_to(int last) {
    L_scr_4::auto_sell_best_prise = 0;
    for (int metal = 1; metal <= last; ++metal) games::give_metal(metal, 100 + metal);
}

TEST_F(Mine, FindFloatsUpFadesAndStaysInTheMetalsColumn) {
    play([] { L_scr_4::auto_sell_best_prise = 0; });
    device.roll({kFindsMetal1, kOrdinary, 0.5});
    tap(kMineMouth);
    EXPECT_EQ(L_scr_1::res[1], 1);
    EXPECT_EQ(device.effects.size(), 1U);

    const runtime::TextField& find = label("+1");
    EXPECT_EQ(find.x(), 230);
    EXPECT_GT(find.y(), 190);
    wait(0.95);
    EXPECT_EQ(find.alpha(), 1);
    wait(0.6);
    EXPECT_EQ(find.y(), 100);
    EXPECT_FALSE(sees("+1"));
    EXPECT_EQ(count_pictures("res1"), 1);
    EXPECT_EQ(count_texts("1"), 1);
}

TEST_F(Mine, EmptyDigSaysSoAndStillStrikes) {
    play();
    dig(kFindsNothing);
    frames(6);
    EXPECT_TRUE(sees(Text::EmptyDig));
    EXPECT_EQ(device.effects.size(), 1U);
    EXPECT_EQ(count_pictures("card_res"), 0);
}

TEST_F(Mine, NinthFindTakesTheFirstOnesPlaceAndClearsItsCriticalMark) {
    play([] { L_prestige::crit_bonus_find = 1; });
    dig(kFindsMetal2, kCritical);
    // One critical and seven plain finds fill the eight places. The ninth replaces the critical
    // one, which leaves 7 + 1 = 8 texts "+1" and no mark.
    for (int i = 0; i < 7; ++i) dig(kFindsMetal1);
    EXPECT_EQ(count_pictures("crit"), 1);
    dig(kFindsMetal1);
    EXPECT_EQ(count_pictures("crit"), 0);
    EXPECT_EQ(count_texts("+1"), 8);

    for (int i = 0; i < 12; ++i) dig(kFindsNothing);
    EXPECT_EQ(count_texts(Text::EmptyDig), 10);
}

TEST_F(Mine, OnlyTheMineAndTheFaceOfTheDigButtonDig) {
    play();
    // A strike leaves an effect even when it finds nothing, so the dice need no fixing here.
    // Clearing first keeps an earlier strike from counting.
    const auto digs = [&](Point at) {
        device.effects.clear();
        tap(at);
        return !device.effects.empty();
    };
    EXPECT_TRUE(digs({535, 345}));
    EXPECT_TRUE(digs({400, 90}));
    dig(kFindsMetal1);
    EXPECT_TRUE(digs(centre_of(picture("res1")))) << "a floating find must not catch the next tap";
    EXPECT_FALSE(digs({610, 295}));
    EXPECT_FALSE(digs({535, 300})) << "the upper part of the Dig button lies over the mine";
    EXPECT_FALSE(digs({400, 60}));
    EXPECT_FALSE(digs({160, 200})) << "the metals column lies over the mine";
}

TEST_F(Mine, DigButtonFollowsTheSystemLanguageAndNotTheTexts) {
    device.languages = {"fr-FR"};
    device.system_language = "de";
    play();
    EXPECT_EQ(count_pictures("dig_de"), 1);
    EXPECT_EQ(main_param::this_lang, "de");
}

TEST_F(Mine, GiftButtonCountsDownAndOpensTheGift) {
    // The gift takes 12 hours. A start 7 hours less 7.5 minutes ago leaves 5 hours and 7.5
    // minutes, shown as 5:7 without a leading zero or the half minute.
    play([] { main_param::prize_time_game = Main::now_date_time - (12 - 5) * kHourMs + 7.5 * 60'000; });
    frames(11);
    EXPECT_EQ(count_texts("5:7"), 1);

    // 5.2 hours are 5 hours 12 minutes, enough to end the countdown. The second OK below starts
    // the next 12 hours, which soon read 11:59.
    go_away(5.2 * 3600);
    frames(11);
    tap(label(kOk));
    EXPECT_TRUE(sees(Text::Gift));
    tap(label(kOk));
    frames(11);
    EXPECT_EQ(count_texts("11:59"), 1);
}

TEST_F(Mine, PickaxeButtonShopsForThePlayerWhoeverShoppedLast) {
    play([] {
        games::give_workers(1);
        Buy_new_kirka::client = 1;
    });
    tap(picture("kirka_70"));
    EXPECT_EQ(Buy_new_kirka::visible, 1);
    EXPECT_EQ(Buy_new_kirka::client, Buy_new_kirka::kPlayer);
}

TEST_F(Mine, HelpButtonLogsItselfAndThenTheHelp) {
    play();
    tap(picture("help_q_2"));
    EXPECT_THAT(device.events, testing::ElementsAre(TestDevice::Event{"show_help_pres_button", {}},
                                                    TestDevice::Event{"show_help", {}}));
    EXPECT_EQ(main_param::show_help, 1);
}

TEST_F(Mine, OfferNeedsAnAdvertAndPaysAtOnceOnlyInTheAdvertFreeMode) {
    play([] { discover_up_to(3); });
    const auto ask = [&] {
        Main::get_posible_ads_for_bonus_gems();
        frames(1);
    };
    ask();
    EXPECT_EQ(count_pictures("bg_jewel"), 0);

    device.advert_ready = true;
    Main::vip_ad_mode = 0;
    ask();
    tap(picture("bg_jewel"));
    EXPECT_EQ(Main::show_rekl, 1);
    EXPECT_EQ(count_pictures("bg_jewel") + count_pictures("award_fon_1"), 0);

    Main::vip_ad_mode = 1;
    ask();
    tap(picture("bg_jewel"));
    tap(label(kOk));
    EXPECT_GT(L_scr_1::res[3], 103);
}

TEST_F(Mine, OfferComesEvery7000FramesOnceAdvertsCanBeShown) {
    play([] { discover_up_to(3); });
    frames(7001);
    EXPECT_EQ(count_pictures("bg_jewel"), 0);

    // The wait has already run out, so the offer comes on the next frame. Tapping it starts a new
    // wait of 7000 frames.
    Main::advert_service_connected = true;
    Main::vip_ad_mode = 0;
    frames(1);
    EXPECT_EQ(count_pictures("res3"), 2) << "in the metals column and on the medallion";
    tap(picture("bg_jewel"));
    frames(6999);
    EXPECT_EQ(count_pictures("bg_jewel"), 0);
    frames(1);
    EXPECT_EQ(count_pictures("bg_jewel"), 1);
}

TEST_F(Mine, DigThatCompletesTheWaitAsksForAnAdvertAndStartsTheWaitAgain) {
    play([] {
        games::with_adverts();
        Main::advert_service_connected = true;
    });
    // A dig counts as 25 frames, and the frame after it as one more: the 270th passes 7000.
    const auto offered_after = [&](int digs) {
        for (int i = 0; i < digs; ++i) dig(kFindsNothing);
        return count_pictures("bg_jewel") == 1;
    };
    // The 270th dig restarts the wait although no offer came. The next 269 digs then count 269 *
    // 26 = 6994 frames, still short of 7000; one more makes 7020.
    EXPECT_FALSE(offered_after(270)) << "no advert was ready";
    device.advert_ready = true;
    EXPECT_FALSE(offered_after(269));
    EXPECT_TRUE(offered_after(1));
}

TEST_F(Mine, MetalsColumnSkipsWhatNoPickaxeFindsAndShrinksAboveEssences) {
    play([] {
        discover_up_to(12);
        main_param::my_kirka = 7;
    });
    frames(6);
    // Metals 1 and 2 are in stock but get no row with pickaxe 7, so metal 3 stands at the top.
    EXPECT_EQ(row_top(3), 10);
    EXPECT_EQ(count_pictures("res2"), 0);
    main_param::my_kirka = 9;
    frames(6);
    EXPECT_EQ(row_top(5), 10);

    L_planet::meteor = 5;
    frames(6);
    drag(kMetalsColumn, {0, -185});
    // Scrolled to the end, the last row touches the bottom of the view: 10 + 255 - 50 = 215 beside
    // the essence card, 10 + 320 - 50 = 280 without it.
    EXPECT_EQ(row_top(12), 10 + 255 - 50);
    L_planet::meteor = 0;
    frames(6);
    EXPECT_EQ(row_top(12), 10 + 320 - 50);
}

TEST_F(Mine, MetalsColumnAddsTheWorkersStockAndStandsStillUnderTheShop) {
    play([] {
        discover_up_to(3);
        games::give_workers(1);
        L_scr_2::peoples_array[0].gem[3] = 400;
    });
    frames(6);
    // The player's 103 plus the worker's 400. While the shop is open the text keeps this sum
    // although the stock is emptied; once a tap on the veil closes the shop it drops to 400.
    const runtime::TextField& stock = label("503");
    tap(picture("kirka_70"));
    L_scr_1::res[3] = 0;
    frames(6);
    EXPECT_EQ(stock.text(), "503");
    tap({320, 20});
    frames(6);
    EXPECT_EQ(stock.text(), "400");
}

TEST_F(Mine, AutoSellLabelLightsForASecondOrFadesAfterTwo) {
    play([] {
        games::give_metal(1, 5);
        games::give_metal(2, 0);
        L_scr_4::toggle_any_price();
    });
    // The market moves at 3 and at 6 seconds. The first sale lights the label until about 4: seen
    // at 3.9, gone at 4.1. With left_auto_sell set, the second lasts until about 8: seen at 7.8,
    // gone at 8.4.
    wait(2.9);
    EXPECT_EQ(count_texts(Text::AutoSell), 0);
    wait(1);
    EXPECT_EQ(count_texts(Text::AutoSell), 1);
    wait(0.2);
    EXPECT_EQ(count_texts(Text::AutoSell), 0);

    main_param::left_auto_sell = 1;
    games::give_metal(2, 5);
    wait(3.7);
    EXPECT_EQ(count_texts(Text::AutoSell), 1);
    wait(0.6);
    EXPECT_EQ(count_texts(Text::AutoSell), 0);
}

TEST_F(Mine, EssenceCounterShowsTheLastFindForTwoSecondsAndExplainsItself) {
    play();
    EXPECT_EQ(count_pictures("card_meteorit"), 0);
    L_planet::meteor = 1500;
    model::listener().essences_found(3);
    wait(1.5);
    EXPECT_TRUE(sees("1.50K"));
    EXPECT_TRUE(sees("+ 3"));
    // A new find restarts the two seconds: 1.9 seconds after it, and 3.4 after the first, the text
    // is still up.
    model::listener().essences_found(7);
    wait(1.9);
    EXPECT_TRUE(sees("+ 7"));
    wait(0.2);
    EXPECT_FALSE(sees("+ 7"));

    main_param::meteor_animation = 1;
    model::listener().essences_found(9);
    wait(0.5);
    EXPECT_TRUE(sees("+ 9"));
    wait(0.6);
    EXPECT_FALSE(sees("+ 9"));

    tap(picture("card_meteorit"));
    EXPECT_TRUE(sees(Text::AboutEssences));
}

}  // namespace
