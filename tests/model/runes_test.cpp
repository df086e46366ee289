/*
 * Checks how runes are bought, fused, set into pickaxes and applied to finds. The tests script
 * random draws with device.roll, move the clock with pass, and read the models' shared static
 * state back. Timed work takes two calls: a start, then finish_if_due, which succeeds only once
 * the full time has passed.
 */
#include "economy.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/fusion.h"
#include "model/runes/rune_sets.h"
#include "model/runes/rune_slots.h"

namespace {

using rune_slots::Insertion;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Runes = Economy;

TEST_F(Runes, MultiplyByPositionAndFireRaisesEvenAMultiplierOfOne) {
    Kirka::es_kirk_array[10] = 3;
    Kirka::es_kirk_array[63] = 9;
    EXPECT_EQ(L_essenc::with_rune(1, 63, 62), 120);

    set_level(Altar::Fire, 10);
    int metal = 6;
    for (const double factor : {10, 6, 4, 2, 2, 2}) EXPECT_EQ(L_essenc::with_rune(1, 10, metal++), factor);
    EXPECT_EQ(L_essenc::with_rune(1, 11, 8), 1);

    // With pickaxe 10, metal 11 reads entry 6. A zero entry gives no multiplier for Fire to raise,
    // so the factor drops from 2 to 1.
    L_essenc::essenc_array[3].bonus_array[6] = 0;
    EXPECT_EQ(L_essenc::with_rune(1, 10, 11), 1);
}

// The 132 is the 120 of the test above plus a tenth from Fire level 1. An empty slot (rune 0) and
// places before the first metal or past the last show nothing.
TEST_F(Runes, ShownMultipliersAreWholeAndLeaveOutOnesAndMissingMetals) {
    set_level(Altar::Fire, 1);
    EXPECT_EQ(L_essenc::shown_multiplier(9, 20, 1), 39);
    EXPECT_EQ(L_essenc::shown_multiplier(9, 20, 4), 132);
    EXPECT_FALSE(L_essenc::shown_multiplier(1, 20, 2));
    EXPECT_FALSE(L_essenc::shown_multiplier(9, 1, 3));
    EXPECT_FALSE(L_essenc::shown_multiplier(9, 63, 6));
    EXPECT_FALSE(L_essenc::shown_multiplier(0, 20, 1));
}

TEST_F(Runes, EachSetDrawsItsKindsByItsOdds) {
    const std::array<double, kRuneKindCount> per_thousand[] = {
        {900, 95, 5},
        {250, 650, 95, 5},
        {150, 100, 650, 95, 5},
        {10, 140, 100, 700, 50},
        {5, 5, 140, 100, 700, 50},
        {0, 5, 5, 140, 100, 700, 48, 2},
        {0, 0, 5, 5, 140, 150, 640, 58, 2},
    };
    for (int set = 1; set <= rune_sets::number_sets; ++set) {
        std::array<double, kRuneKindCount> drawn{};
        for (int roll = 0; roll < 1000; ++roll) {
            // Rolls at the middle of each thousandth never land on a border between kinds, so the
            // counts are exact. The second draw is Moon's.
            device.roll({(roll + 0.5) / 1000, 0});
            ++drawn[rune_sets::gen_one_es(set) - 1];
        }
        EXPECT_EQ(drawn, per_thousand[set - 1]) << set;
    }
}

// Each rune takes two draws, its kind and then Moon's chance, which wins below 0.8 at level 80. So
// 0.79 lifts kind 2 to 3, 0.8 leaves it at 2, and kind 9 stays 9 even on a 0.
TEST_F(Runes, MoonRaisesADrawByOneKindButNotPastTheLast) {
    set_level(Altar::Moon, 80);
    device.roll({0.9, 0.79, 0.9, 0.8, 0.999, 0});
    EXPECT_EQ(rune_sets::gen_one_es(1), 3);
    EXPECT_TRUE(L_essenc::is_obtained(1) && L_essenc::is_obtained(2));
    EXPECT_EQ(L_essenc::highest_obtained(), 3);
    EXPECT_EQ(rune_sets::gen_one_es(1), 2);
    EXPECT_EQ(rune_sets::gen_one_es(7), 9);
}

TEST_F(Runes, SetIsChargedInCrystalsAndStockedAtOnce) {
    L_prestige::now_count_prestige2 = 989;
    EXPECT_EQ(rune_sets::shortfall(1), 1);
    EXPECT_THAT(rune_sets::buy(1), IsEmpty());

    L_prestige::now_count_prestige2 = 990;
    // Five runes take ten draws; the 0.95 makes the second rune kind 2.
    device.roll({0, 0, 0.95, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THAT(rune_sets::buy(1), ElementsAre(1, 2, 1, 1, 1));
    EXPECT_EQ(runes(1), 4);
    EXPECT_EQ(L_prestige::crystals(), 0);
    EXPECT_EQ(L_prestige::spend_count_prestige, 990);

    L_prestige::now_count_prestige2 = 5e18;
    EXPECT_THAT(rune_sets::buy(7), SizeIs(9));
}

// A batch of a hundred needs some runes to spare: 110 held in mode 1, 120 in mode 0. One fewer and
// only ten are taken, so 109 leaves 99 and gives 1, while 110 leaves 10 and gives 10.
TEST_F(Runes, FusionTakesTenOrAHundredAndDeliversAfterTenSeconds) {
    const struct {
        int vip;
        double held, left, result;
    } cases[] = {{1, 10, 0, 1}, {1, 109, 99, 1}, {1, 110, 10, 10}, {0, 119, 109, 1}, {0, 120, 20, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        Main::vip_ad_mode = c.vip;
        runes(4) = c.held;
        runes(5) = 0;
        EXPECT_EQ(fusion::start(4), fusion::Start::Started);
        EXPECT_EQ(runes(4), c.left);
        pass(9999);
        EXPECT_FALSE(fusion::finish_if_due(4));
        pass(1);
        EXPECT_TRUE(fusion::finish_if_due(4));
        EXPECT_EQ(runes(5), c.result);
    }
    EXPECT_TRUE(L_essenc::is_obtained(5));
}

TEST_F(Runes, FusionIsRefusedWithNineRunesWhileItRunsAndForTheLastKind) {
    runes(1) = 9;
    runes(2) = runes(9) = 30;
    EXPECT_EQ(fusion::start(1), fusion::Start::NotEnoughRunes);
    EXPECT_EQ(fusion::start(9), fusion::Start::Unavailable);
    fusion::start(2);
    EXPECT_EQ(fusion::start(2), fusion::Start::Unavailable);
    EXPECT_EQ(runes(2), 20);
}

TEST_F(Runes, WithAdvertsFusionIsSlowAndItsRewardsActOnlyWhileItRuns) {
    show_adverts();
    EXPECT_FALSE(fusion::get_helper_bonus());
    EXPECT_FALSE(fusion::get_reward_ess());

    runes(1) = 300;
    fusion::start(1);
    EXPECT_EQ(Main::show_rekl, 1);
    EXPECT_EQ(fusion::time_left_ms(1), 1'800'000);
    // The helper bonus can be claimed once per fusion. get_reward_ess delivers without waiting and
    // ends the fusion, so both are refused afterwards.
    EXPECT_TRUE(fusion::get_helper_bonus());
    EXPECT_FALSE(fusion::get_helper_bonus());
    EXPECT_TRUE(fusion::get_reward_ess());

    EXPECT_FALSE(fusion::get_reward_ess());
    EXPECT_FALSE(fusion::get_helper_bonus());
    EXPECT_EQ(runes(1), 200);
    EXPECT_EQ(runes(2), 10);
}

// A rune keeps multiplying and holds its slot until finish_if_due clears it. The refused insert
// must not take a rune from the stock.
TEST_F(Runes, RuneWorksThroughItsTakeOutAndThenReturnsToTheStock) {
    EXPECT_EQ(rune_slots::insert(1, 2), Insertion::NoRune);
    EXPECT_FALSE(rune_slots::start_take_out(1));
    runes(2) = 2;
    EXPECT_EQ(rune_slots::insert(1, 2), Insertion::Inserted);
    EXPECT_TRUE(rune_slots::start_take_out(1));

    pass(9999);
    EXPECT_FALSE(rune_slots::start_take_out(1));
    EXPECT_FALSE(rune_slots::finish_if_due(1));
    EXPECT_EQ(rune_slots::insert(1, 2), Insertion::SlotTaken);
    EXPECT_EQ(L_essenc::with_rune(1, 1, 1), 3);
    EXPECT_EQ(runes(2), 1);

    pass(1);
    EXPECT_TRUE(rune_slots::finish_if_due(1));
    EXPECT_EQ(runes(2), 2);
    EXPECT_EQ(Kirka::es_kirk_array[1], 0);
}

TEST_F(Runes, InstantTakeOutActsOnlyOnARunningOne) {
    EXPECT_FALSE(rune_slots::get_reward_moment_remov());
    Kirka::es_kirk_array[5] = 2;
    rune_slots::nomer_for_ad_remov = 5;
    EXPECT_FALSE(rune_slots::get_reward_moment_remov());

    // A rune in the chosen slot is not enough for the reward; its take-out must be running. The
    // second claim finds none, so the rune returns once.
    rune_slots::start_take_out(5);
    EXPECT_TRUE(rune_slots::get_reward_moment_remov());
    EXPECT_FALSE(rune_slots::get_reward_moment_remov());
    EXPECT_EQ(runes(2), 1);
}

}  // namespace
