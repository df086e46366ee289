/*
 * Checks pickaxe prices, which pickaxes become visible and what buying one does for the player or
 * for workers. The shop keeps in global state whom it is open for, and both the price and the
 * effect of a purchase depend on it, so tests open it for the right buyer before they ask. A
 * purchase may also leave a refund behind, which the gifts module turns into a prize in a separate
 * step.
 */
#include "economy.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/rewards/gifts.h"

namespace {

using Buy_new_kirka::Purchase;
using ::testing::ElementsAre;
using ::testing::Field;
using PickaxeShop = Economy;

TEST_F(PickaxeShop, BasePricesFollowTheCurveWithItsTwoDips) {
    const std::pair<int, double> prices[] = {{1, 500},         {3, 12'500},     {4, 562'500},    {5, 2e7},
                                             {8, 4.1361e13},   {10, 8.8353e18}, {16, 1.8234e38}, {20, 7.1301e49},
                                             {30, 6.6991e85},  {31, 5.8924e85}, {35, 1.2305e98}, {36, 1.8155e97},
                                             {40, 9.7452e107}, {63, 8.3319e170}};
    // Prices run from 500 to about 8e170, so the ratio is compared: 5e-5 matches expected figures
    // written to five digits.
    for (const auto& [pickaxe, price] : prices) EXPECT_NEAR(Buy_new_kirka::price(pickaxe) / price, 1, 5e-5) << pickaxe;
}

TEST_F(PickaxeShop, CardAndAltarLowerEveryPriceAndTheToolBoxOnlyAWorkers) {
    L_prestige::sale_kirk = 2;
    set_level(Altar::Iron, 1);
    own(Item::ToolBox);
    add_worker(2);
    add_worker(63);
    // Card and altar together bring 12,500 down to a quarter. The shop is not open for a worker
    // yet, so the tool box has no effect here.
    EXPECT_EQ(Buy_new_kirka::price(3), 3125);

    main_param::total_many = 312;
    // The worker holds pickaxe 2, so the next is 3 at 3125 / 10 = 312.5, and half a coin decides.
    EXPECT_FALSE(Buy_new_kirka::can_upgrade_worker(0));
    main_param::total_many = 312.5;
    EXPECT_TRUE(Buy_new_kirka::can_upgrade_worker(0));
    // Pickaxe 63 is the last, so there is nothing to upgrade to, whatever the money.
    EXPECT_FALSE(Buy_new_kirka::can_upgrade_worker(1));

    Buy_new_kirka::open_for_worker(0);
    EXPECT_EQ(Buy_new_kirka::price(3), 312.5);
}

TEST_F(PickaxeShop, AffordablePickaxesAreRevealedAndThoseAboveFifteenReportedOnce) {
    main_param::total_many = Buy_new_kirka::price(16);
    Buy_new_kirka::reveal_affordable();
    // Repeated on purpose: the event check below fails if a pickaxe already revealed is reported
    // again.
    Buy_new_kirka::reveal_affordable();
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) EXPECT_EQ(Kirka::is_revealed(pickaxe), pickaxe <= 16);
    EXPECT_THAT(device.events, ElementsAre(TestDevice::Event{"Kirka", {{"caption", "nomer_kirka"}, {"nomer", "16"}}}));
}

TEST_F(PickaxeShop, FirstPurchaseMoreThanThreeAboveTheStartIsPaidBack) {
    Buy_new_kirka::open_for_player();
    main_param::total_many = 562'499;
    EXPECT_EQ(Buy_new_kirka::buy(4), Purchase::TooDear);
    // A refused purchase leaves the shop open; it closes after the purchases below.
    EXPECT_EQ(Buy_new_kirka::visible, 1);

    main_param::total_many = 562'500 + 2e7;
    EXPECT_EQ(Buy_new_kirka::buy(4), Purchase::Bought);
    // Pickaxe 4 is exactly three above the starting 1 and brings no gift; 5 is four above and
    // does.
    EXPECT_EQ(Buy_new_kirka::buy(5), Purchase::BoughtWithGift);
    EXPECT_EQ(main_param::my_kirka, 5);
    EXPECT_EQ(Buy_new_kirka::visible, 0);

    gifts::grant(gifts::pickaxe_refund());
    EXPECT_EQ(main_param::total_many, 2e7);
    // The refund returns money without counting as earnings, which would otherwise raise the
    // crystals due.
    EXPECT_EQ(main_param::total_earned_many, 0);

    add_worker();
    Buy_new_kirka::open_for_worker(0);
    // The worker also jumps from 1 to 5, but the gift has already been used up.
    EXPECT_EQ(Buy_new_kirka::buy(5), Purchase::Bought);
}

TEST_F(PickaxeShop, BuyingForAllEquipsWeakerWorkersInOrderWhileTheMoneyLasts) {
    for (const int pickaxe : {4, 4, 4, 7, 4}) add_worker(pickaxe);
    Buy_new_kirka::mode_buy = 1;
    Buy_new_kirka::open_for_worker(2);
    // Enough for three pickaxes at 2e7, with 1e7 left over. The first three workers get them, the
    // one with 7 is passed over as stronger, and the last goes without.
    main_param::total_many = 7e7;
    Buy_new_kirka::buy(5);

    const auto holds = [](int pickaxe) { return Field(&people_array_item::kirka_level, pickaxe); };
    const std::vector<people_array_item> workers(L_scr_2::hired().begin(), L_scr_2::hired().end());
    EXPECT_THAT(workers, ElementsAre(holds(5), holds(5), holds(5), holds(7), holds(4)));
    EXPECT_EQ(main_param::total_many, 1e7);
    EXPECT_EQ(main_param::my_kirka, 1);
    // The refund covers one pickaxe, not the three that were bought.
    EXPECT_EQ(gifts::pickaxe_refund().amount, 2e7);
}

TEST_F(PickaxeShop, BuyingForAllDoesNotApplyToThePlayersOwnPickaxe) {
    const people_array_item& worker = add_worker();
    Buy_new_kirka::mode_buy = 1;
    // Would pay for two pickaxes at 2500, so lack of money is not what keeps the worker at 1.
    main_param::total_many = 5000;
    Buy_new_kirka::buy(2);
    EXPECT_EQ(worker.kirka_level, 1);
    EXPECT_EQ(main_param::total_many, 2500);
}

}  // namespace
