/*
 * Checks what a tap or a worker digs up and how the metals found are listed, totalled and
 * upgraded. Exact tests queue random draws on the test device, call the model and compare the
 * stock, the draws used and the calls that reached the listener. One statistical test takes its
 * draws without queueing them and compares the shares with the odds. Draws are consumed in the
 * order in which they were queued, so a change in how many a dig takes, or in which order, shifts
 * the meaning of the later ones.
 */
#include <cmath>

#include "economy.h"
#include "model/digging/l_scr_1.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/metals/total_res.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"

namespace {

using ::testing::ElementsAre;
using Digging = Economy;
using Metals = Economy;

TEST_F(Digging, LowRollsFindTheBestMetalsAndHighRollsMayFindNothing) {
    // Rolls are percentages, and the best metal takes the lowest ones. Upper bounds are exclusive:
    // with pickaxe 1, 2.99 still finds metal 2, 3 finds metal 1 and 53 finds nothing. Pickaxe 63
    // has no metal above its own, so its own range starts at 0, and numbers below 1 find nothing.
    const struct {
        int pickaxe;
        float roll;
        int metal;
    } cases[] = {{1, 2.99, 2}, {1, 3, 1},     {1, 52.99, 1}, {1, 53, 0},    {2, 12.99, 2},  {2, 83, 0},
                 {5, 6, 4},    {5, 99.99, 1}, {27, 4.9, 27}, {27, 85, 23},  {63, 4.99, 63}, {63, 5, 62},
                 {63, 80, 59}, {0, 0, 0},     {-3, 0, 0},    {34, 0.5, 35}, {62, 20, 60}};
    for (const auto& c : cases)
        EXPECT_EQ(Kirka::metal_for_roll(c.pickaxe, c.roll), c.metal) << c.pickaxe << " " << c.roll;
}

TEST_F(Digging, EveryPickaxeFromTheThirdAlwaysFindsAMetalOfItsRun) {
    for (int pickaxe = 3; pickaxe <= kPickaxeCount; ++pickaxe) {
        Kirka::set_nomer_kirka(pickaxe);
        EXPECT_EQ(Kirka::kirka_array_veroyatnost[1], 100) << pickaxe;
        for (int metal = 1; metal <= kMetalCount; ++metal) {
            // A pickaxe reaches from four metals below its own number to one above. At the ends
            // the loop bounds cut the run: pickaxe 3 gets metals 1 to 4, pickaxe 63 gets 59 to 63.
            const bool in_run = metal >= pickaxe - 4 && metal <= pickaxe + 1;
            EXPECT_EQ(Kirka::kirka_array_veroyatnost_2[metal] > 0, in_run) << pickaxe << " " << metal;
        }
    }
}

TEST_F(Digging, FindInANewGameIsOneUnitAndAnEmptyDigKeepsTheLastMetal) {
    // 0.02 is a roll of 2 percent, which finds metal 2. The second draw decides on a critical hit,
    // and even 0 gives none because a new game has no chance of one.
    device.roll({0.02, 0});
    L_scr_1::click();
    EXPECT_EQ(L_scr_1::res[2], 1);
    EXPECT_EQ(L_scr_1::count_gem_click, 1);
    EXPECT_EQ(L_scr_1::crit, 0);
    EXPECT_TRUE(show_res::is_discovered(2));

    device.roll({0.6});
    L_scr_1::click();
    EXPECT_EQ(L_scr_1::count_gem_click, 0);
    // The count says that the dig was empty; the metal number is left over from the find before.
    EXPECT_EQ(L_scr_1::nomber_gem_click, 2);
    // Two draws for the find and one for the empty dig, which skips the critical draw.
    EXPECT_EQ(device.draws_made, 3);
}

TEST_F(Digging, TapAndWorkerEachMultiplyTheirOwnFactorsInOrder) {
    main_param::my_kirka = 10;
    const people_array_item& worker = add_worker(10);
    L_scr_3::gem_bonus_count[7 - 1] = 6;
    L_prestige::bonus_click = 1;
    L_prestige::crit_bonus_find = 1;
    L_prestige::crit_bonus_count = 1;
    set_level(Altar::Water, 1);
    set_level(Altar::Fire, 1);
    Kirka::es_kirk_array[10] = 3;
    for (const Item item : {Item::MagicLanterns, Item::Excavator, Item::BigMagnet}) own(item);
    main_param::xorv_install = main_param::Sibling::Installed;
    real_market_l::selected_items_background = 6;

    // One pair of draws for the tap and one for the worker. 0.5 finds metal 7 with pickaxe 10, and
    // 0.049 is just inside the 5 percent critical chance that one step of the card gives.
    device.roll({0.5, 0.049, 0.5, 0.049});
    L_scr_1::click();
    L_scr_2::click_worker(0);

    // Floating-point multiplication depends on its order in the last bits, so these exact
    // comparisons need the factors in the same sequence as the model. The leading 7 is 1 plus the
    // 6 set as upgrade bonus.
    EXPECT_EQ(L_scr_1::res[7], 7 * 1.2 * 1.5 * 1.25 * 3 * 1.1 * 1.2 * 1.5 * 2 * 1.25 * 11);
    EXPECT_EQ(L_scr_1::crit, 1);
    EXPECT_EQ(worker.gem[7], 7 * 1.5 * 1.2 * 1.5 * 2 * 1.25 * 11 * 3 * 1.1);
    // The tap was critical too, but the listener is told of the worker's find alone.
    EXPECT_THAT(heard.finds, ElementsAre(Heard::Find{0, 7, true}));
}

TEST_F(Digging, EssenceFindsAreWholeAndGrowWithWindCardAndEnchantment) {
    main_param::my_kirka = 63;
    // The first draw decides whether essences turn up and the second how many.
    const auto tap = [&](double roll, double luck) {
        device.roll({roll, luck, 0.99});
        L_scr_1::click();
    };
    tap(0.439, 0);
    tap(0, 0.5);
    own(Item::EnchantedEssence);
    tap(0, 0);
    set_level(Altar::Wind, 2);
    L_prestige::bonus_meteor = 10;
    tap(0, 0.25);
    // The chance with pickaxe 63 ends at 0.44, and the item, the altar and the card, active by
    // now, do not widen it: they raise the amount, not the chance.
    tap(0.44, 0);

    EXPECT_THAT(heard.essences, ElementsAre(1, 2, 1, 4));
    EXPECT_EQ(L_planet::meteor, 8);
}

TEST_F(Digging, SharesOverManyTapsAgreeWithTheOdds) {
    constexpr int kTaps = 200'000;
    main_param::my_kirka = 27;
    L_prestige::crit_bonus_find = 6;
    MetalAmounts finds{};
    double critical_hits = 0;
    for (int i = 0; i < kTaps; ++i) {
        L_scr_1::click();
        // An empty dig would count the previous metal again, but pickaxe 27 finds a metal on every
        // tap.
        ++finds[L_scr_1::nomber_gem_click];
        critical_hits += L_scr_1::crit;
    }

    // Allows four standard deviations of a binomial count. For 30 percent of 200,000 taps that is
    // 60,000 give or take about 820.
    const auto expect_share = [](double count, double percent) {
        const double p = percent / 100;
        EXPECT_NEAR(count, kTaps * p, 4 * std::sqrt(kTaps * p * (1 - p))) << percent;
    };
    // Runs from 27 - 4 = 23 to 27 + 1 = 28, in step with the six percentages.
    int metal = 23;
    for (const double percent : {15, 35, 30, 15, 4, 1}) expect_share(finds[metal++], percent);
    expect_share(critical_hits, 30);
    expect_share(static_cast<double>(heard.essences.size()), 8);
    EXPECT_NEAR(L_planet::meteor / static_cast<double>(heard.essences.size()), 1.5, 0.02);
}

TEST_F(Metals, DiscoverySpreadsDownOneMetalAtATime) {
    show_res::discover(1);
    show_res::discover(5);
    show_res::ef();
    EXPECT_TRUE(show_res::is_discovered(4));
    EXPECT_FALSE(show_res::is_discovered(3));

    // Three calls are enough to reach metal 1 by way of 3 and 2; the others must change nothing.
    for (int i = 0; i < 5; ++i) show_res::ef();
    EXPECT_EQ(show_res::discovered_count(), 5);
    EXPECT_EQ(show_res::highest_discovered(), 5);
}

TEST_F(Metals, ListsSkipPairsOfMetalsBelowTheWeakestPickaxe) {
    // The skipped count is the number of metals below the pickaxe's run, rounded down to a pair.
    // Pickaxe 8 starts at metal 4, so 3 lie below and 2 are skipped.
    for (const auto& [pickaxe, skipped] : {std::pair{1, 0}, {6, 0}, {7, 2}, {8, 2}, {9, 4}, {63, 58}}) {
        main_param::my_kirka = pickaxe;
        show_res::get_minimum_gem();
        EXPECT_EQ(show_res::minimum_gem, skipped) << pickaxe;
    }
    add_worker(15);
    add_worker(9);
    show_res::get_minimum_gem();
    EXPECT_EQ(show_res::minimum_gem, 4);
}

TEST_F(Metals, TotalsCountHiredWorkersAndOnlyAPositiveStockOfThePlayer) {
    people_array_item& worker = add_worker();
    worker.gem[4] = 10;
    worker.gem[63] = 1;
    // This slot lies beyond the one hired worker, so its stock must not be counted.
    L_scr_2::peoples_array[1].gem[4] = 500;
    L_scr_1::res[4] = -3;
    L_scr_1::res[63] = 2;
    total_res::calculate();
    // The second call shows that the totals are rebuilt, not added to.
    total_res::calculate();
    EXPECT_EQ(total_res::gem_array[4], 10);
    EXPECT_EQ(total_res::gem_array[63], 3);
}

TEST_F(Metals, UpgradesCostHalfAsMuchAgainEachTimeAndTwiceAsMuchAboveMetalEight) {
    EXPECT_EQ(L_scr_3::upgrade_price(8), 50 * 1.5e7);
    EXPECT_EQ(L_scr_3::upgrade_price(9), 6e9);

    main_param::total_many = 12'500;
    EXPECT_TRUE(L_scr_3::buy_upgrade(1));
    EXPECT_EQ(L_scr_3::upgrade_price(1), 7500);
    EXPECT_TRUE(L_scr_3::buy_upgrade(1));
    EXPECT_EQ(main_param::total_many, 0);
    // The first upgrade adds 1 and the second 2 to the initial factor of 1.
    EXPECT_EQ(L_scr_3::yield_factor(1), 4);
}

TEST_F(Metals, TenUpgradesAreBoughtAllOrNothing) {
    L_scr_3::mode_button = L_scr_3::Batch::Ten;
    // Sum of ten prices from 5000, each 1.5 times the last: 5000 * (1.5^10 - 1) / 0.5 =
    // 566,650.39. The money below falls short by the fraction alone.
    EXPECT_NEAR(L_scr_3::upgrade_price(1), 566'650.39, 0.005);
    main_param::total_many = 566'650;
    EXPECT_FALSE(L_scr_3::buy_upgrade(1));
    EXPECT_EQ(main_param::total_many, 566'650);

    main_param::total_many = 1e9;
    L_scr_3::buy_upgrade(1);
    L_scr_3::buy_upgrade(1);
    EXPECT_EQ(L_scr_3::upgrades_bought(1), 20);
    // The n-th upgrade adds n, so twenty of them give 1 + 2 + ... + 20 = 210.
    EXPECT_EQ(L_scr_3::gem_bonus_count[0], 210);
}

}  // namespace
