/*
 * Checks how market prices move and how stocks are turned into money, by hand and automatically. A
 * frame advances the clock and runs the market; once more than three seconds have passed, prices
 * step and the auto-sell switches act on the new prices. Auto-selling goes by the totals in
 * total_res, so tests that write stocks directly recalculate them before the frame. Several cases
 * feed in negative, infinite or NaN values to fix how sales and prices cope with them.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "economy.h"
#include "model/digging/l_scr_1.h"
#include "model/market/l_scr_4.h"
#include "model/metals/total_res.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/purse.h"

namespace {

using L_scr_4::array_price_all_gem_midl;
using L_scr_4::array_price_all_gem_now;
using ::testing::ElementsAre;

class Market : public Economy {
protected:
    void frame(double ms) {
        pass(ms);
        L_scr_4::enterframe();
    }

    /// Metal 1 rises above its mean and metal 2 falls below it.
    void step_with_both_in_stock() {
        // With these draws metal 1 goes from 100 to 109 and metal 2 from 200 to 164, so ten units
        // bring 1090 and 1640.
        L_scr_1::res[1] = 10;
        L_scr_1::res[2] = 10;
        total_res::calculate();
        device.roll({0.9, 0});
        frame(3001);
    }
};

TEST_F(Market, BasePricesRiseStrictlyFromAHundred) {
    const auto& prices = L_scr_4::array_price_all_gem_midl_const;
    // Finds the first neighbours that fail to rise; reaching the end means that there are none.
    EXPECT_EQ(std::adjacent_find(prices.begin(), prices.end(), std::greater_equal<>()), prices.end());
    EXPECT_EQ(prices[1], 100);
    EXPECT_EQ(prices[32], 1.05e24);
    EXPECT_EQ(prices[63], 5e40);
}

TEST_F(Market, CrystalsAndAltarsRaiseTheMeanAndDamagedCrystalsCountAsNone) {
    L_prestige::now_count_prestige2 = 6;
    L_prestige::bonus_count_prestige = 4;
    L_scr_4::init_after_load();
    // 6 + 4 = 10 crystals at 5 percent each raise 100 to 150.
    EXPECT_EQ(array_price_all_gem_now[1], 150);

    set_level(Altar::Earth, 1);
    set_level(Altar::Lightning, 5);
    L_scr_4::new_price();
    // Lightning at level 5 makes each crystal worth 10 percent and Earth adds 30 percent: 100 * 2
    // * 1.3 = 260.
    EXPECT_DOUBLE_EQ(array_price_all_gem_midl[1], 260);

    L_prestige::now_count_prestige2 = NAN;
    L_prestige::bonus_count_prestige = -1;
    L_scr_4::init_after_load();
    // With the crystals counted as none, the 30 percent from Earth remains.
    EXPECT_DOUBLE_EQ(array_price_all_gem_now[1], 130);
}

TEST_F(Market, PricesLeanTowardTheMeanAndArePushedBackFromOutsideTheBand) {
    const struct {
        double before;
        double after;
    } cases[] = {{100, 97}, {80, 80 * 1.03}, {40, 40 * 1.03 * 1.03}, {250, 250 * 0.97 * 0.53}, {204, 204 * 0.97}};
    for (const auto& c : cases) {
        array_price_all_gem_now[1] = c.before;
        device.roll({0.5, 0.1});
        L_scr_4::new_price();
        EXPECT_DOUBLE_EQ(array_price_all_gem_now[1], c.after) << c.before;
    }
}

TEST_F(Market, SaleEmptiesTheStocksOfPlayerAndHiredWorkersAndCreditsEachWorker) {
    add_worker().gem[2] = 1.5;
    add_worker().gem[2] = -4;
    L_scr_2::peoples_array[2].gem[2] = 7;
    L_scr_1::res[2] = 3;
    L_scr_1::res[63] = 1;

    L_scr_4::sell(2);
    // 1.5 from the first worker and 3 from the player make 4.5 units at 200. The stock of -4 is
    // emptied without lowering the payment.
    EXPECT_EQ(main_param::total_many, 900);
    EXPECT_EQ(main_param::total_earned_many, 900);
    EXPECT_EQ(L_scr_2::total_earned(), 300);
    EXPECT_EQ(L_scr_2::peoples_array[1].gem[2], 0);
    // The third slot is not hired, so its stock stays.
    EXPECT_EQ(L_scr_2::peoples_array[2].gem[2], 7);
    EXPECT_EQ(L_scr_1::res[2], 0);

    L_scr_4::sell_all();
    // The 900 already held is too small to change a double of 5e40, so the sum is exact.
    EXPECT_EQ(main_param::total_many, 5e40);
    EXPECT_EQ(heard.sales, 2);
}

TEST_F(Market, AutoSellAtAGoodPriceSellsOnlyAboveTheMeanAndRevealsWhatThatAffords) {
    step_with_both_in_stock();
    EXPECT_THAT(heard.auto_sold, ElementsAre(1));
    EXPECT_DOUBLE_EQ(main_param::total_many, 1090);
    // 1090 covers the 500 for pickaxe 1 but not the 2500 for pickaxe 2.
    EXPECT_EQ(Kirka::highest_revealed(), 1);

    frame(1000);
    EXPECT_EQ(heard.label_expiries, 0);
    // Now exactly 3000 ms since the last step: the labels have expired, but the next step needs
    // one millisecond more.
    frame(2000);
    EXPECT_EQ(heard.label_expiries, 1);
    EXPECT_EQ(heard.market_steps, 1);
    frame(1);
    EXPECT_EQ(heard.market_steps, 2);
}

TEST_F(Market, SwitchesExcludeEachOther) {
    L_scr_4::toggle_any_price();
    EXPECT_EQ(L_scr_4::auto_sell_best_prise, 0);
    step_with_both_in_stock();
    EXPECT_DOUBLE_EQ(main_param::total_many, 1090 + 1640);

    // Switching this on turns the other switch off, and the second call turns it off again. With
    // both off, the next step sells nothing.
    L_scr_4::toggle_best_price();
    L_scr_4::toggle_best_price();
    step_with_both_in_stock();
    EXPECT_THAT(heard.auto_sold, ElementsAre(1, 2));
}

TEST_F(Market, BothSwitchesOnSellAtAGoodPriceFirstThenEverythingAndPayOnce) {
    L_scr_4::auto_sell_any_prise = 1;
    step_with_both_in_stock();
    // Metal 1 is reported by both passes, though its stock is already empty in the second and it
    // is paid for once.
    EXPECT_THAT(heard.auto_sold, ElementsAre(1, 1, 2));
    EXPECT_DOUBLE_EQ(main_param::total_many, 1090 + 1640);

    // Infinity times an empty stock is NaN, which would spoil the money if the second pass added
    // it.
    L_scr_4::array_price_all_gem_now[1] = INFINITY;
    L_scr_1::res[1] = 1;
    total_res::calculate();
    frame(3001);
    EXPECT_EQ(main_param::total_many, INFINITY) << "selling an empty stock again must not make the money no number";
}

TEST_F(Market, AutoSellPassesOverEveryStockThatIsNotAboveZero) {
    L_scr_4::toggle_any_price();
    L_scr_2::open_people = 1;
    // NaN compares false with every number, so a test for stock above zero passes over it just as
    // it does over -1.
    L_scr_2::peoples_array[0].gem[1] = NAN;
    L_scr_2::peoples_array[0].gem[2] = -1;
    L_scr_1::res[4] = 10;
    total_res::calculate();
    frame(3001);
    EXPECT_THAT(heard.auto_sold, ElementsAre(4));
}

TEST_F(Market, MoneyThatIsNegativeOrNoNumberBecomesZero) {
    for (const auto& [before, after] : {std::pair<double, double>{-1, 0}, {NAN, 0}, {0.5, 0.5}}) {
        main_param::total_many = before;
        purse::clear_debt();
        EXPECT_EQ(main_param::total_many, after);
    }
}

}  // namespace
