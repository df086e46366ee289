/*
 * Checks which prize each kind of gift draws, how its size is worked out and what granting it
 * changes. Choosing and granting are separate steps for most gifts, so tests compare the Prize
 * first and then look at stocks, crystals and earnings; the twelve-hour gift is paid as it opens.
 * Some draws leave their result in the model, and a later draw may return it again, so the order
 * of calls within a test matters.
 */
#include "model/rewards/gifts.h"

#include <cmath>

#include "economy.h"
#include "model/digging/l_scr_1.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/prestige/l_prestige.h"
#include "model/rewards/l_bonus.h"

namespace {

using Kind = Prize::Kind;

class Gifts : public Economy {
protected:
    // Queues a first draw that leads to the wanted kind, then the draws for the details, and lets
    // select_award use them in that order.
    Prize draw(Kind kind, std::initializer_list<double> further_draws = {}) {
        // Set before the choice so that a high first draw can lead to runes.
        L_essenc::open_es_scr = 1;
        device.roll({kind == Kind::Metal ? 0 : kind == Kind::Crystals ? 0.5 : 0.9});
        device.roll(further_draws);
        return gifts::select_award();
    }
};

TEST_F(Gifts, FirstIsDueAtOnceIsPaidAsItOpensAndTheNextIsDueAfterMoreThanTwelveHours) {
    // Without open_es_scr set, as it is in draw, even a first draw of 0.99 gives crystals.
    device.roll({0.99});
    EXPECT_EQ(gifts::open_twelve_hour_gift(), (Prize{Kind::Crystals, 0, 10}));
    EXPECT_EQ(L_prestige::crystals(), 10);
    EXPECT_EQ(heard.crystal_gifts, 1);

    // Exactly twelve hours in milliseconds: the time left is 0, yet the gift is due only one
    // millisecond later.
    pass(43'200'000);
    EXPECT_EQ(gifts::time_left_ms(), 0);
    EXPECT_FALSE(gifts::open_twelve_hour_gift());
    EXPECT_EQ(L_prestige::crystals(), 10);
    pass(1);
    EXPECT_TRUE(gifts::is_due());
}

TEST_F(Gifts, MetalPrizeIsThreeHoursOfPlainDiggingInTheBestMetal) {
    EXPECT_EQ(draw(Kind::Metal), (Prize{Kind::Metal, 1, 100}));

    add_worker();
    own(Item::CuteKitty);
    own(Item::BigMagnet);
    L_scr_3::gem_bonus_count[0] = 1;
    show_res::discover(2);
    device.draws_made = 0;
    const Prize prize = draw(Kind::Metal, {0, 0.5});
    EXPECT_EQ(prize, (Prize{Kind::Metal, 2, 1800.0 / 2 + 108 + 1}));
    // One draw picks the kind and 63 follow for the metals, though the prize is paid in metal 2
    // alone.
    EXPECT_EQ(device.draws_made, 1 + 63);

    gifts::grant_two_hour_gift(prize);
    EXPECT_EQ(L_scr_1::res[2], prize.amount);
    // Beyond the prize itself, this gift sets two hours in milliseconds.
    EXPECT_EQ(main_param::prize_time_game_ad, 7'200'000);
}

TEST_F(Gifts, CrystalPrizeComesOnTopOfWhatWasEarnedSinceTheLastCalculation) {
    main_param::total_earned_many = 1e12;
    const Prize prize = draw(Kind::Crystals);
    EXPECT_EQ(prize.amount, 14);

    gifts::grant(prize);
    EXPECT_EQ(L_prestige::crystals(), 14);
    // Crystals follow the root of earnings over 1e6, so earnings are raised to match the grant:
    // the root goes from 1000 to 1014. Otherwise the 14 crystals would be set against those still
    // due.
    EXPECT_EQ(main_param::total_earned_many, 1014.0 * 1014 * 1e6);
    EXPECT_EQ(L_prestige::outlook().new_crystals, 998);
    EXPECT_EQ(heard.crystal_gifts, 1);
}

TEST_F(Gifts, CrystalsSpentLowerTheCrystalPrize) {
    main_param::total_earned_many = 1e12;
    L_prestige::spend_count_prestige = 3;
    EXPECT_EQ(draw(Kind::Crystals).amount, 11);
}

TEST_F(Gifts, CrystalPrizeNeverLowersEarningsEvenByRounding) {
    // Roots start at 1e17, where neighbouring doubles are 16 apart. Adding 10 and squaring again
    // can therefore round downwards, and several magnitudes are tried to meet such cases.
    for (int power = 0; power < 24; ++power) {
        const double earned = 1e40 * std::pow(7, power);
        main_param::total_earned_many = earned;
        gifts::grant({Kind::Crystals, 0, 10});
        EXPECT_GE(main_param::total_earned_many, earned);
    }
}

TEST_F(Gifts, FirstRunePrizeMakesItsKindObtained) {
    gifts::grant(draw(Kind::Runes));
    EXPECT_EQ(runes(1), 3);
    EXPECT_TRUE(L_essenc::is_obtained(1));
}

TEST_F(Gifts, RunePrizeIsOfAKindBelowTheBestAndGrowsWithAnyStock) {
    // Kind 4 becomes the best, which leaves kinds 1 to 3 to draw from: 0.99 picks 3 and 0 picks 1.
    L_essenc::gain(4, 1);
    runes(3) = 59;
    runes(1) = 1e12;
    EXPECT_EQ(draw(Kind::Runes, {0.99}), (Prize{Kind::Runes, 3, 10}));
    // A tenth of the stock, 1e11, comes on top of the 17 that kind 1 gives with an empty stock.
    EXPECT_EQ(draw(Kind::Runes, {0}), (Prize{Kind::Runes, 1, 1e11 + 17}));
}

TEST_F(Gifts, RunePrizeWithNoKindRevealedKeepsTheBestOfTheLastDraw) {
    L_essenc::gain(4, 1);
    EXPECT_EQ(draw(Kind::Runes, {0}), (Prize{Kind::Runes, 1, 17}));
    // Clears the only kind gained, so the next draw has to fall back on what the previous one left
    // behind.
    L_essenc::essenc_array[4] = {};
    EXPECT_EQ(draw(Kind::Runes, {0}), (Prize{Kind::Runes, 1, 17}));
}

TEST_F(Gifts, MineGiftIsAtLeastFiveHundredAndHalvedAboveTenThousand) {
    show_res::discover(3);
    // The amounts fit 200 per unit of yield, which is the bonus plus 1. Bonus 0 gives 200, lifted
    // to 500; 49 gives exactly 10,000, left whole; 59 gives 12,000, halved to 6000.
    for (const auto& [bonus, amount] : {std::pair<double, double>{0, 500}, {49, 10'000}, {59, 6000}}) {
        L_scr_3::gem_bonus_count[2] = bonus;
        EXPECT_EQ(gifts::mine_metals(), (Prize{Kind::Metal, 3, amount}));
    }
}

TEST_F(Gifts, ChestHoldsMoneyMetalsOrCrystalsAndARarerOneRepeatsTheLast) {
    add_worker();
    L_prestige::total_count_prestige = 419;
    const auto open = [&](std::initializer_list<double> draws) {
        device.roll(draws);
        return gifts::open_chest();
    };
    // Metals are valued at their base prices, 100 and 200: 60,000 + 7200 = 67,200.
    EXPECT_EQ(open({0, 0.25, 0.5, 0.5}), (Prize{Kind::Money, 0, 600 * 100 + 36 * 200}));
    EXPECT_EQ(open({0, 0.75, 0.5, 0.5}), (Prize{Kind::Metal, 1, 673}));
    EXPECT_EQ(open({0, 0.81}), (Prize{Kind::Crystals, 0, 20}));
    // A first draw of 0.91 picks no new content, so the crystals of the call before come back.
    EXPECT_EQ(open({0.91}), (Prize{Kind::Crystals, 0, 20}));
}

}  // namespace
