/*
 * Shops for pickaxes as a player would, for the player and for the workers. play_with() sets the
 * money and the pickaxe, one of the two openers brings up the shop, and cards are then found by
 * the price written on them. Results are read from the model: the money left, the pickaxes held
 * and the shop's mode. Runes, advert requests and the desktop layout are reached from the same
 * window.
 */
#include "model/altars/l_planet.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/l_essenc.h"
#include "model/workers/l_scr_2.h"
#include "screens/common/scene.h"
#include "screens/pickaxes/buy_new_kirka_sprite.h"
#include "screens/rewards/bonus_after_pickaxes.h"
#include "support/playing.h"

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace {

constexpr const char* kCrossPicture = "buy_new_kirka_cross";
constexpr Point kVeil{320, 20};

class InThePickaxeShop : public Playing {
protected:
    void play_with(double money, int pickaxe = 1, const Action& more = {}) {
        play([&] {
            main_param::total_many = money;
            main_param::my_kirka = pickaxe;
            if (more) more();
        });
    }

    void open_shop() {
        open_tab(Tab::Mine);
        tap(picture("kirka_70"));
    }

    void open_shop_for_worker() {
        open_tab(Tab::Workers);
        // The workers' button wears one of two pictures, and a tap on either opens the shop.
        const bool lit = count_pictures("button_worker") > 0;
        tap(picture(lit ? "button_worker" : "button_worker_unactive"));
    }

    bool shop_is_open() { return scene::buy_new_kirka->visible(); }
};

TEST_F(InThePickaxeShop, ExactMoneyBuysButNotAtTheEndOfADrag) {
    play_with(2500);
    open_shop();
    tap(label("12.5K$"));
    // A press that moves 14 units and ends on the price must not buy. The plain tap below does,
    // and 2500 - 2500 leaves 0.
    drag(label("2.50K$"), {0, 14});
    EXPECT_EQ(main_param::my_kirka, 1);

    tap(label("2.50K$"));
    EXPECT_EQ(main_param::my_kirka, 2);
    EXPECT_EQ(main_param::total_many, 0);
    EXPECT_FALSE(shop_is_open());
    EXPECT_FALSE(scene::bonus_after_pick->visible());
}

TEST_F(InThePickaxeShop, OutgrownCardsUnrevealedSlotsAndDraggedSlotsDoNotAnswer) {
    play_with(3000, 2);
    open_shop();
    // An outgrown card and two unrevealed slots. 3000 would pay for a pickaxe at 2500, so a wrong
    // purchase would show in the money.
    for (const Point at : {Point{115, 315}, {75, 245}, {485, 245}}) tap(at);
    drag({280, 245}, {0, 14});
    EXPECT_EQ(main_param::total_many, 3000);
    EXPECT_FALSE(sees(Text::ChanceOfMining));

    tap({280, 245});
    EXPECT_THAT(texts(), IsSupersetOf({"Chance of mining", "70%", "10%", "3%"}));
    EXPECT_EQ(count_pictures("vopros_30"), 3);
    tap(kVeil);
    EXPECT_TRUE(sees(Text::InUse));
    tap(kVeil);
    EXPECT_FALSE(shop_is_open());
}

TEST_F(InThePickaxeShop, OnlyTheCrossAndOkAskForAnAdvertAndTheVeilsDoNot) {
    play_with(500);
    const auto asks_for_advert = [&](Point at) {
        // The flag stays set after a request, so it is cleared before each tap.
        Main::show_rekl = 0;
        tap(at);
        return Main::show_rekl == 1;
    };
    open_shop();
    tap(picture("ess0"));
    EXPECT_FALSE(asks_for_advert(kVeil));
    tap(picture("ess0"));
    EXPECT_TRUE(asks_for_advert(centre_of(label(kOk))));
    EXPECT_FALSE(asks_for_advert(kVeil));
    open_shop();
    EXPECT_TRUE(asks_for_advert(centre_of(picture(kCrossPicture))));
}

TEST_F(InThePickaxeShop, MoneyThatArrivesWhileItIsOpenLightsTheButton) {
    play_with(0);
    open_shop();
    main_param::total_many = 2500;
    // The open shop is not told of the new money; it has to notice within this time.
    wait(3.1);
    tap(label("2.50K$"));
    EXPECT_EQ(main_param::my_kirka, 2);
}

TEST_F(InThePickaxeShop, AFirstPurchaseWellAboveTheStartBringsTheGift) {
    play_with(20e6, 4);
    open_shop();
    tap(label("20M$"));
    EXPECT_EQ(main_param::my_kirka, 5);
    EXPECT_TRUE(scene::bonus_after_pick->visible());
}

TEST_F(InThePickaxeShop, OldRowsStayFoldedUntilShownAndTheGridEndsAtTheLastRow) {
    play_with(0, 5);
    open_shop();
    EXPECT_TRUE(sees("3 old pickaxes are hidden. Show them?"));
    const double folded_y = centre_of(label("#5")).y;

    // Unlike a price button, this one answers even at the end of a short drag, as does the one for
    // buying the maximum.
    drag(label(Text::Show), {0, 14});
    wait(1.1);
    EXPECT_FALSE(sees("hidden"));
    // The hint is 50 units high and stands in for the first row of three. Showing that row takes
    // the 50 away and pushes #5 down by a row of 265.
    EXPECT_NEAR(centre_of(label("#5")).y, folded_y - 50 + 265, 1);

    // The pulls add up to 16 * 350 = 5600, more than the grid can scroll. #63 lies 20 rows below
    // the first, and the scroll stops at 5180.
    for (int i = 0; i < 16; ++i) drag({217, 450}, {0, -350});
    EXPECT_NEAR(centre_of(label("#63")).y, folded_y - 50 + 20 * 265 - 5180, 1);
}

TEST_F(InThePickaxeShop, BuyingForAllEquipsTheCrewWhileTheMoneyLasts) {
    play_with(8000, 1, [] { games::give_workers(4); });
    open_shop_for_worker();
    drag(label(Text::BuyMaxPickaxes), {0, 14});
    tap(label("2.50K$"));

    // 8000 pays for three pickaxes at 2500 and leaves 500, so the fourth worker keeps his old one.
    // The player's own is not touched.
    std::vector<int> held;
    for (const people_array_item& worker : L_scr_2::hired()) held.push_back(worker.kirka_level);
    EXPECT_THAT(held, ElementsAre(2, 2, 2, 1));
    EXPECT_EQ(main_param::my_kirka, 1);
    EXPECT_EQ(main_param::total_many, 500);

    open_shop_for_worker();
    tap(label(Text::BuyOnePickaxe));
    EXPECT_EQ(Buy_new_kirka::mode_buy, 0);
    tap(kVeil);
    open_shop();
    EXPECT_FALSE(sees(Text::BuyMaxPickaxes));
}

TEST_F(InThePickaxeShop, BuyModesNeedACrewOfThreeInWhichFreeWorkersCountTwice) {
    play_with(0, 1, [] { games::give_workers(2); });
    open_shop_for_worker();
    EXPECT_FALSE(sees(Text::BuyOnePickaxe));
    tap(picture(kCrossPicture));

    // Two workers were too few; this change alone must bring the modes up at the next opening.
    L_scr_2::free_worker = 1;
    open_shop_for_worker();
    EXPECT_TRUE(sees(Text::BuyOnePickaxe));
}

TEST_F(InThePickaxeShop, ARuneChosenHereShowsAtOnceAndMultipliesFinds) {
    play_with(500, 1, [] {
        L_essenc::gain(7, 1);
        L_planet::open_planet[L_planet::number(Altar::Fire)] = 1;
    });
    open_shop();
    tap(picture("ess0"));
    tap(label(Text::GoToRuneSelection));
    tap(kVeil);
    for (int pull = 0; pull < 4; ++pull) drag({280, 350}, {0, -280});
    tap(label(Text::SelectRune));

    // The rune's 16.5 is shown rounded as x17. It stands beside x22 and is not added to it, which
    // would give x39.
    EXPECT_THAT(texts(), IsSupersetOf({"Mining multiplier (including bonuses)", "x17", "x22"}));
    EXPECT_FALSE(sees("x39"));
    EXPECT_FALSE(sees(Text::GoToRuneSelection));
    tap(label(kOk));
    EXPECT_EQ(count_pictures("ess7"), 1);
    EXPECT_DOUBLE_EQ(L_essenc::with_rune(1, 1, 1), 16.5);
}

TEST_F(InThePickaxeShop, ThePickersRefusalIsSeenAlthoughTheHubIsHidden) {
    play_with(500, 1, [] { L_essenc::gain(1, 1); });
    open_shop();
    tap(picture("ess0"));
    tap(label(Text::GoToRuneSelection));
    // Set after the picker has opened, so its button can still be tapped and the refusal has to
    // come from the tap itself.
    Kirka::es_kirk_array[1] = 2;
    tap(label(Text::SelectRune));
    EXPECT_TRUE(sees(Text::PickaxeHasRune));
}

TEST_F(InThePickaxeShop, DesktopLayoutScrollsByItsBarAndRecommendsTheMobileGame) {
    play_with(0, 1, [] { Main::desk = Main::key_mobile_ad = 1; });
    open_shop();
    const double before = centre_of(label("#4")).y;
    tap(picture("scroll_down2"));
    EXPECT_NEAR(centre_of(label("#4")).y, before - 100, 1);

    tap(picture(kCrossPicture));
    open_shop();
    // The advice, up after the second opening, outlasts the tap on Install and goes with Close. A
    // third opening must not bring it back.
    tap(kVeil);
    tap(label(Text::InstallNow));
    EXPECT_THAT(device.urls, ElementsAre(StartsWith(settings::kStoreUrl)));
    tap(label(Text::Close));
    tap(picture(kCrossPicture));
    open_shop();
    EXPECT_FALSE(sees(Text::MobileVersionOffer));
}

}  // namespace
