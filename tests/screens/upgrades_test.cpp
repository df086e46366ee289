/*
 * Checks the upgrades tab with its two pages, one for metals bought with money and one for
 * prestige cards bought with crystals. The fixture opens either page on a prepared game, and tests
 * buy by tapping the arrow in line with a row's picture. Lit arrows are counted as button_worker
 * pictures and the rest is read from texts. Some tests change the model while a page is open or
 * closed, to see when the page catches up.
 */
#include "model/listener.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/prestige/l_prestige.h"
#include "support/playing.h"

namespace {

// Starting point for the pulls that scroll either list.
constexpr Point kLowInList{300, 295};

class UpgradesTab : public Playing {
protected:
    void open_with(int metals, double money) {
        play([&] {
            // Gives an amount of zero, which makes the metal known without adding any stock.
            for (int metal = 1; metal <= metals; ++metal) games::give_metal(metal, 0);
            main_param::total_many = money;
        });
        open_tab(Tab::Upgrades);
    }

    void open_prestige_page(const std::function<void()>& prepare) {
        play(prepare);
        open_tab(Tab::Upgrades);
        tap(picture("vkl_2_b"));
    }

    /// Where the arrow of the row with this picture is, lit or not.
    Point arrow_of(std::string_view row) { return {563, centre_of(picture(row)).y}; }

    /// Every text of the prestige page, read while scrolling to its end.
    std::vector<std::string> read_all_cards() {
        std::vector<std::string> all;
        // Reads before each pull, so the top of the page is included. Neighbouring views may
        // overlap and repeat a text, which suits checks for presence but not for counts.
        for (int view = 0; view < 5; ++view) {
            for (const std::string& words : texts()) all.push_back(words);
            drag(kLowInList, {0, -130});
        }
        return all;
    }
};

TEST_F(UpgradesTab, PurchaseRedrawsItsRowAndEveryButton) {
    open_with(3, 12'000);
    EXPECT_EQ(count_pictures("card_upgrade_scr3_56_447"), 3);
    EXPECT_EQ(count_pictures("button_worker"), 2);
    EXPECT_TRUE(sees("+1 mining bonus (1) "));

    tap(arrow_of("res1"));
    // The first upgrade costs 5000. The next costs 7500, more than the 7000 left, and the other
    // arrow that was lit goes out as well.
    EXPECT_EQ(main_param::total_many, 7000);
    EXPECT_TRUE(sees("+2 mining bonus (2) "));
    EXPECT_TRUE(sees("7.50K$"));
    EXPECT_EQ(count_pictures("button_worker"), 0);
}

TEST_F(UpgradesTab, TenAtOnceRepricesAndGoesBackToTheTop) {
    // Ten upgrades start at 5000 and grow by half each time, which adds up to 566,650.39. This is
    // that sum rounded up, so exactly one row can be afforded at x10.
    open_with(9, 566'651);
    drag(kLowInList, {0, -150});
    EXPECT_EQ(count_pictures("res1"), 0);

    tap(label("x10"));
    EXPECT_EQ(centre_of(picture("x10_button_active")).x, centre_of(picture("x10_button", 1)).x);
    // Upgrade number n adds n, so the first ten add 1 + 2 + ... + 10 = 55 and lift the bonus from
    // 1 to 56. The next ten add 11 to 20, which is 155, and a single one adds 11.
    EXPECT_TRUE(sees("+55 mining bonus (1) "));
    EXPECT_EQ(count_pictures("button_worker"), 1);

    tap(arrow_of("res1"));
    EXPECT_EQ(L_scr_3::upgrades_bought(1), 10);
    EXPECT_TRUE(sees("+155 mining bonus (56) "));
    tap(label("x1"));
    EXPECT_TRUE(sees("+11 mining bonus (56) "));
}

TEST_F(UpgradesTab, ArrowActsEvenAtTheEndOfADrag) {
    open_with(9, 5000);
    drag(arrow_of("res1"), {0, -15});
    EXPECT_EQ(L_scr_3::upgrades_bought(1), 1);
}

TEST_F(UpgradesTab, OpenPageFollowsDiscoveriesAndMoney) {
    open_with(1, 0);
    show_res::discover(2);
    main_param::total_many = 5000;
    // Nothing is tapped in between, so the open page has to take up the new metal and the money by
    // itself within this time.
    wait(3.1);
    EXPECT_EQ(count_pictures("res2"), 1);
    EXPECT_EQ(count_pictures("button_worker"), 1);

    for (int metal = 3; metal <= 6; ++metal) show_res::discover(metal);
    wait(3.1);
    drag(kLowInList, {0, -150});
    EXPECT_EQ(count_pictures("res6"), 1);
}

TEST_F(UpgradesTab, MetalsOutOfReachLeaveTheTopOfTheList) {
    open_with(kMetalCount, 0);
    const double top = centre_of(picture("res1")).y;
    main_param::my_kirka = 30;
    // Opens the tab again so that the list is built for the new pickaxe.
    open_tab(Tab::Upgrades);
    // Stops the test if no metal was dropped, since the next check would then just find the first
    // metal in its old place.
    ASSERT_GT(show_res::minimum_gem, 0);
    drag({300, 150}, {0, 100});
    EXPECT_EQ(centre_of(picture("res" + std::to_string(show_res::minimum_gem + 1))).y, top);

    for (int i = 0; i < 20; ++i) drag(kLowInList, {0, -180});
    EXPECT_EQ(centre_of(picture("res63")).y, top + 250 - 59);
}

TEST_F(UpgradesTab, BothPagesShowWhatChangedWhileTheyWereClosed) {
    open_with(1, 0);
    open_tab(Tab::Mine);
    // Index 0 belongs to the first metal. With one upgrade bought the bonus is 2 and the next
    // upgrade adds 2.
    L_scr_3::gem_bonus_count_upgrade_count[0] = 1;
    L_scr_3::gem_bonus_count[0] = 1;
    open_tab(Tab::Upgrades);
    EXPECT_TRUE(sees("+2 mining bonus (2) "));

    // The crystals go down from 5 to 1, so a page that kept its earlier state would still show
    // three lit arrows.
    for (const auto& [crystals, lit] : {std::pair{5, 3}, {1, 1}}) {
        L_prestige::now_count_prestige2 = crystals;
        tap(picture("vkl_2_b"));
        EXPECT_TRUE(sees("Now you have: " + std::to_string(crystals)));
        EXPECT_EQ(count_pictures("button_worker"), lit);
        tap(picture("vkl_1_b"));
        EXPECT_FALSE(sees(Text::HowToGetCrystals));
    }
}

TEST_F(UpgradesTab, PrestigePurchaseEvenAtTheEndOfADragRedrawsThePageAndIsLogged) {
    open_prestige_page([] { L_prestige::now_count_prestige2 = 5; });
    EXPECT_THAT(texts(), testing::Not(testing::Contains("1").Times(2))) << "only the first card's price reads 1";

    // Ends as a drag of 14 units, yet the arrow still buys. The card costs all five crystals, so
    // no arrow stays lit.
    drag(arrow_of("upgrade_start_kirka"), {0, 14});
    EXPECT_TRUE(sees("Pickaxe number: 2 --> 3"));
    EXPECT_THAT(texts(), testing::Contains("1").Times(2)) << "and now the count of purchases";
    EXPECT_TRUE(sees("Now you have: 0"));
    EXPECT_EQ(count_pictures("button_worker"), 0);
    EXPECT_THAT(device.events,
                testing::Contains(TestDevice::Event{"Prestige", {{"caption", "start_kirka"}, {"nomer", "2"}}}));
}

TEST_F(UpgradesTab, EachCardWordsItsNextLevel) {
    open_prestige_page({});
    EXPECT_THAT(read_all_cards(), testing::IsSupersetOf({"0 --> 2.50K$", "Pickaxe number: 1 --> 2",
                                                         "Free workers: 0 --> 1", "Speed (seconds): 3 --> 2.75",
                                                         "1 --> 1.3 times cheaper", "Mining bonus: +0 --> 20%",
                                                         "Chance: 0 --> 5%", "Quantity: +25 --> 50%", "+0 --> +5%"}));
}

TEST_F(UpgradesTab, InRussianThePriceCardBeginsItsLineWithACapital) {
    // Set before the game starts, because the texts follow the device's language. The expected
    // line has a no-break space before the number.
    device.languages = {"ru"};
    open_prestige_page({});
    EXPECT_THAT(read_all_cards(), testing::Contains("Цену делят на\u00A01 --> 1.3"));
}

TEST_F(UpgradesTab, FullyUpgradedCardsOfferNothing) {
    open_prestige_page([] {
        using namespace L_prestige;
        start_many = free_worker = speed_work = sale_kirk = bonus_click = 26;
        crit_bonus_find = crit_bonus_count = bonus_meteor = 26;
        start_kirka = 27;
        // More crystals than any price could need, so an unlit arrow can only mean that the card
        // is at its last level.
        now_count_prestige2 = 1e100;
    });
    EXPECT_EQ(count_pictures("button_worker"), 0);
    const std::vector<std::string> all = read_all_cards();
    EXPECT_THAT(all, testing::IsSupersetOf({"Everything is upgraded", "Pickaxe number: 27", "Speed (seconds): 0.47",
                                            "Chance: 80%", "+ 240%"}));
    EXPECT_THAT(all, testing::Each(testing::Not(testing::HasSubstr("-->"))));
}

TEST_F(UpgradesTab, CrystalGiftShowsOnTheOpenPrestigePage) {
    open_prestige_page({});
    L_prestige::gift_crystals(7);
    // The gift changes the count and this call tells the screen about it. No frames are run before
    // the check, so the open page must redraw at once.
    model::listener().crystals_gifted();
    EXPECT_TRUE(sees("Now you have: 7"));
}

TEST_F(UpgradesTab, RestartPanelOpensFromThePrestigePageAndCancelLeadsBack) {
    open_prestige_page({});
    tap(label(Text::GoToPrestige));
    EXPECT_EQ(device.count_events("scr3_pres_button_goto_prestige"), 1);
    tap(label(Text::Cancel));
    EXPECT_TRUE(sees(Text::HowToGetCrystals));
}

TEST_F(UpgradesTab, TapOnThePageStaysAndTapBesideItReturnsToTheMine) {
    open_with(1, 0);
    tap(Point{70, 340});
    // The x10 label stands for the open tab: still there after a tap on the page, gone after one
    // beside it.
    EXPECT_TRUE(sees("x10"));
    tap(Point{680, 200});
    EXPECT_FALSE(sees("x10"));
}

}  // namespace
