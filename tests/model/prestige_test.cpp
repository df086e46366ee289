/*
 * Checks how earnings turn into crystals, what crystals buy and what a reset clears or keeps.
 * Crystals due come from the root of total earnings over 1e6, set against those already spent and
 * held, so earnings have to outlive a reset. Cards bought with crystals are kept as counts in
 * L_prestige, and a reset reads them to set the starting money, pickaxe and workers of the new
 * run. Tests set these counts directly, except where buying is what they check.
 */
#include "economy.h"
#include "model/digging/l_scr_1.h"
#include "model/market/l_scr_4.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/workers/l_new_gem_idle.h"

namespace {

using L_prestige::now_count_prestige2;
using ::testing::ElementsAre;
using Prestige = Economy;

TEST_F(Prestige, CrystalsDueFollowTheRootOfEarnings) {
    // Crystals start strictly above 1e7 earned, so 1e7 gives none and one unit more gives the
    // first. Where the crystals held exceed what earnings account for, earnings are raised to fit:
    // 20 held and 5 spent need (20 + 5)^2 * 1e6 = 625e6.
    const struct {
        double earned, spent, held, due, earned_after;
    } cases[] = {
        {1e7, 0, 0, 0, 1e7}, {10'000'001, 0, 0, 1, 10'000'001}, {16e6, 0, 0, 2, 16e6},
        {1e8, 5, 3, 4, 1e8}, {1e8, 5, 20, 20, 625e6},           {1e6, 0, 7, 0, 1e6},
    };
    for (const auto& c : cases) {
        main_param::total_earned_many = c.earned;
        L_prestige::spend_count_prestige = c.spent;
        now_count_prestige2 = c.held;
        L_prestige::calculate_prestige();
        EXPECT_EQ(L_prestige::total_count_prestige, c.due) << c.earned << " " << c.held;
        EXPECT_EQ(main_param::total_earned_many, c.earned_after);
    }
}

TEST_F(Prestige, OutlookNamesTheNextCrystalAndLaterTheNextPercent) {
    main_param::total_earned_many = 1e7;
    EXPECT_FALSE(L_prestige::outlook().goal);

    main_param::total_earned_many = 1.5e8;
    now_count_prestige2 = 3;
    set_level(Altar::Ice, 1);
    const L_prestige::Outlook near = L_prestige::outlook();
    // The root of 150 is 12.2, so 12 whole steps, less 2 and less the 3 held, leave 7.
    EXPECT_EQ(near.new_crystals, 7);
    // Ice at level 1 adds 10 percent of the new crystals.
    EXPECT_DOUBLE_EQ(near.ice_crystals, 0.7);
    EXPECT_EQ(near.price_percent, 5);
    // The next crystal needs a root of 13: 169e6 - 150e6 = 19e6.
    EXPECT_EQ(near.goal.value().money_needed, 19e6);
    EXPECT_FALSE(near.goal.value().one_percent);

    main_param::total_earned_many = 4e14;
    const L_prestige::Goal far = L_prestige::outlook().goal.value();
    // One percent more crystals needs earnings 1.01^2 = 1.0201 times as high. The root here is
    // 20,000, less 2 makes 19,998, and a hundredth of that is 199.98.
    EXPECT_NEAR(far.money_needed, 4e14 * 0.0201, 1);
    EXPECT_DOUBLE_EQ(far.crystals, 199.98);
    EXPECT_TRUE(far.one_percent);
}

TEST_F(Prestige, LogarithmIsOneWhereThereIsNone) {
    EXPECT_DOUBLE_EQ(L_prestige::log_b(2, 1024), 10);
    // Base 0, base 1 and an argument of 0 have no usable logarithm; 1 is returned so that callers
    // do not receive NaN or infinity.
    for (const auto& [base, x] : {std::pair{0, 8}, {1, 8}, {2, 0}}) EXPECT_EQ(L_prestige::log_b(base, x), 1);
}

TEST_F(Prestige, CardsShowTheirValuesAsTheyAreWritten) {
    EXPECT_EQ(L_card_p::at(Card::StartMoney, 1).text, "2.50K");
    EXPECT_EQ(L_card_p::at(Card::StartMoney, 10).text, "5.00e+12");
    EXPECT_EQ(L_card_p::at(Card::WorkerSpeed, 9).text, "1");
    EXPECT_EQ(L_card_p::at(Card::WorkerSpeed, 17).text, "0.575");
}

TEST_F(Prestige, EveryCardTakesTwentySixPurchasesAtRisingPrices) {
    const struct {
        // A reference, not a copy, so that the check after the purchases reads the current count.
        const int& field;
        const char* caption;
        double first_price, last_price, last_value;
    } cards[] = {
        {L_prestige::start_many, "start_many", 1, 2.5e29, 5e28},
        {L_prestige::start_kirka, "start_kirka", 5, 5e37, 0},
        {L_prestige::free_worker, "free_worker", 5, 6.5e33, 0},
        {L_prestige::speed_work, "speed_work", 25, 2e35, 470},
        {L_prestige::sale_kirk, "sale_kirk", 20, 1e33, 2e-9},
        {L_prestige::bonus_click, "bonus_click", 10, 5e29, 55'000},
        {L_prestige::crit_bonus_find, "crit_find", 10, 3e37, 80},
        {L_prestige::crit_bonus_count, "crit_count", 5, 7.5e35, 10'000},
        {L_prestige::bonus_meteor, "bonus_meteor", 25, 2e36, 240},
    };
    // More than the 26 purchases of all nine cards cost together, so a refusal means that the card
    // is used up.
    now_count_prestige2 = 1e40;
    for (int n = 1; n <= kCardCount; ++n) {
        // The rows above must follow the numbering of Card, which starts at 1.
        const auto& expected = cards[n - 1];
        SCOPED_TRACE(expected.caption);
        const auto card = static_cast<Card>(n);
        EXPECT_EQ(L_prestige::next_price(card), expected.first_price);
        double last_price = 0;
        for (int i = 0; i < 26; ++i) {
            EXPECT_GT(L_prestige::next_price(card), last_price);
            last_price = L_prestige::next_price(card);
            EXPECT_TRUE(L_prestige::buy(card));
        }
        EXPECT_FALSE(L_prestige::buy(card));
        EXPECT_EQ(last_price, expected.last_price);
        EXPECT_EQ(L_prestige::effect(card), expected.last_value);
        // The starting pickaxe counts from 1, the pickaxe of a new game, and so ends one higher
        // than the other cards.
        EXPECT_EQ(expected.field, card == Card::StartPickaxe ? 27 : 26);
        EXPECT_EQ(device.events.back().parameters[0].second, expected.caption);
    }
}

TEST_F(Prestige, StartingPickaxeIsHandedOverAtOnceAndBonusCrystalsCountButStay) {
    now_count_prestige2 = 4;
    // The card costs 5, so 4 crystals are not enough; one bonus crystal makes up the difference.
    EXPECT_FALSE(L_prestige::buy(Card::StartPickaxe));
    L_prestige::bonus_count_prestige = 1;
    EXPECT_TRUE(L_prestige::buy(Card::StartPickaxe));

    EXPECT_EQ(main_param::my_kirka, 2);
    EXPECT_EQ(L_prestige::crystals(), 0);
    // The bonus crystal helped to meet the price, but its own count is not reduced.
    EXPECT_EQ(L_prestige::bonus_count_prestige, 1);
    EXPECT_EQ(L_prestige::spend_count_prestige, 5);
    EXPECT_THAT(device.events,
                ElementsAre(TestDevice::Event{"Prestige", {{"caption", "start_kirka"}, {"nomer", "2"}}}));
}

TEST_F(Prestige, ResetAddsTheIceBonusAndNeverLowersTheCrystals) {
    const struct {
        int ice;
        double due, after;
    } cases[] = {{0, 50, 50}, {1, 50, 51}, {0, 30, 40}, {1, 30, 40}};
    // Ice adds a tenth of the gain over the 40 held: 50 due is a gain of 10, hence 51. With 30 due
    // there is no gain, so the 40 stay and Ice adds nothing.
    for (const auto& c : cases) {
        set_level(Altar::Ice, c.ice);
        now_count_prestige2 = 40;
        L_prestige::total_count_prestige = c.due;
        L_prestige::reset_and_get_prestige();
        EXPECT_EQ(now_count_prestige2, c.after);
        // Market prices are set anew with 5 percent per crystal: 50 crystals give 350 for metal 1.
        EXPECT_DOUBLE_EQ(L_scr_4::array_price_all_gem_now[1], 100 + 5 * c.after);
    }
}

TEST_F(Prestige, ResetClearsTheRunKeepsWhatLastsAndStartsWithTheCards) {
    L_prestige::start_many = 3;
    L_prestige::start_kirka = 6;
    L_prestige::free_worker = 2;
    main_param::my_kirka = 20;
    main_param::total_earned_many = 123;
    add_worker(20).gem[18] = 5;
    L_scr_2::bonus_worker = 1;
    L_scr_1::res[18] = 5;
    L_scr_3::gem_bonus_count[17] = 1;
    show_res::discover(18);
    Kirka::have_kirk[20] = Kirka::open_kirk[20] = 1;
    Kirka::es_kirk_array[20] = 3;
    runes(3) = L_planet::meteor = 9;
    own(Item::BigMagnet);
    L_new_gem_idle::visible_it = 1;
    // Moves the clock on, so that the check of now_time shows the reset taking the current time.
    pass(5000);

    L_prestige::reset_and_get_prestige();

    EXPECT_EQ(main_param::total_many, 500'000);
    EXPECT_EQ(main_param::my_kirka, 6);
    EXPECT_EQ(main_param::now_time, device.clock);
    EXPECT_EQ(L_scr_2::open_people, 2);
    EXPECT_EQ(L_scr_2::hire_price(), 100);
    // The free workers reuse slots that were hired before, so old stock and timers must be gone.
    EXPECT_EQ(L_scr_2::hired()[0].gem[18], 0);
    EXPECT_FALSE(L_scr_2::hired()[0].timer_started());
    EXPECT_EQ(L_scr_1::res[18], 0);
    EXPECT_EQ(L_scr_3::yield_factor(18), 1);
    EXPECT_EQ(show_res::discovered_count(), 0);
    // Owning a pickaxe ends with the run, while its being revealed and its enchantment, checked
    // below, last.
    EXPECT_EQ(Kirka::have_kirk[20], 0);
    EXPECT_EQ(L_new_gem_idle::visible_it, 0);
    EXPECT_EQ(main_param::click_prestig, 1);
    EXPECT_EQ(heard.resets, 1);

    // Kept because the crystals due are worked out from the earnings of all runs.
    EXPECT_EQ(main_param::total_earned_many, 123);
    EXPECT_TRUE(Kirka::is_revealed(20));
    EXPECT_EQ(Kirka::es_kirk_array[20], 3);
    EXPECT_EQ(runes(3), 9);
    EXPECT_EQ(L_planet::meteor, 9);
    EXPECT_TRUE(real_market_l::owns(Item::BigMagnet));
}

}  // namespace
