/*
 * Checks buying with real_money_count and the yield bonus of a chosen mine. A purchase goes
 * through can_afford and finish_buy, and a mine must then also be selected before
 * with_yield_bonuses counts it.
 */
#include "economy.h"

namespace {

using ::testing::ElementsAre;
using SpecialShop = Economy;

TEST_F(SpecialShop, ItemIsChargedOnceAndOnlyGoodsAreForSale) {
    real_market_l::real_money_count = 399;
    EXPECT_FALSE(real_market_l::can_afford(Shelf::Upgrades, 2));
    real_market_l::get_revard_from_ads();
    EXPECT_TRUE(real_market_l::can_afford(Shelf::Upgrades, 2));

    real_market_l::finish_buy(Shelf::Upgrades, 2);
    // Buying an owned item again, or something that is not for sale, leaves the balance alone.
    real_market_l::finish_buy(Shelf::Upgrades, 2);
    real_market_l::finish_buy(Shelf::Upgrades, 7);
    real_market_l::finish_buy(Shelf::Bonuses, 1);
    EXPECT_EQ(real_market_l::real_money_count, 2);

    own(Item::MagicLanterns);
    own(Item::Excavator);
    EXPECT_THAT(real_market_l::worker_items(), ElementsAre(Item::MagicLanterns, Item::ToolBox));
}

TEST_F(SpecialShop, MineCountsOnlyOnceBoughtAndSelected) {
    EXPECT_TRUE(real_market_l::select_background(4));
    EXPECT_FALSE(real_market_l::select_background(5));

    real_market_l::real_money_count = 1500;
    EXPECT_TRUE(real_market_l::can_afford(Shelf::Location, 5));
    real_market_l::finish_buy(Shelf::Location, 5);
    EXPECT_EQ(real_market_l::with_yield_bonuses(1), 1);
    EXPECT_TRUE(real_market_l::select_background(5));
    EXPECT_EQ(real_market_l::with_yield_bonuses(1), 5);

    // Direct assignment skips the ownership check in select_background, so with_yield_bonuses has
    // to withhold the bonus itself while the state is Asking.
    real_market_l::selected_items_background = 7;
    main_param::xorv_install = main_param::Sibling::Asking;
    EXPECT_EQ(real_market_l::with_yield_bonuses(1), 1);
}

}  // namespace
