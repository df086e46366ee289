/*
 * Pins the altar tables, the price of the next level and the ways of paying for it against literal
 * figures. The tests write levels, runes and essences straight into the model's global state
 * through the helpers of the Economy fixture, then call altar_prices or L_planet and read the same
 * globals back. Each test gets a new fixture, whose constructor sets the model up again. Unless a
 * test calls show_adverts, the prices asked here already include the discount.
 */
#include "core/q.h"
#include "economy.h"
#include "model/altars/altar_prices.h"
#include "model/pickaxes/kirka.h"

namespace {

using altar_prices::Price;
using ::testing::ElementsAre;
using Altars = Economy;

struct Reference {
    int level;
    std::array<double, kAltarCount> by_altar;
};

// Takes a pointer to member, so one loop can check either the effect or the cost column of the
// level table.
void expect_column(double L_planet::Level::*column, std::initializer_list<Reference> references) {
    for (const Reference& row : references) {
        for (int altar = 1; altar <= kAltarCount; ++altar) {
            // data_p counts altars from 1 while by_altar starts at 0, hence the shift by one.
            EXPECT_EQ(L_planet::data_p[altar][row.level].*column, row.by_altar[altar - 1])
                << "altar " << altar << ", level " << row.level;
        }
    }
}

TEST_F(Altars, EffectsAreExact) {
    // clang-format off
    expect_column(&L_planet::Level::effect, {
        {0, {0, 0, 5, 0, 1, 0, 1, 0, 0}},
        {1, {25, 30, 6, 50, 0.333333333333333, 10, 0.5, 10, 1}},
        {2, {50, 80, 7, 100, 0.111111111111111, 20, 0.25, 20, 2}},
        {5, {125, 200, 10, 300, 0.00411522633744856, 50, 0.03125, 50, 5}},
        {10, {350, 525, 15, 1000, 0.0000169350878084303, 100, 0.0009765625, 100, 10}},
        {20, {1025, 2000, 30, 7000, 2.86797199079244e-10, 250, 9.5367431640625e-7, 250, 20}},
        {40, {2700, 11250, 90, 210000, 8.22526334e-20, 800, 9.09494701772928e-13, 800, 40}},
        {60, {13000, 45000, 210, 1.5e8, 2.36e-29, 5000, 8.67361737988e-19, 5000, 60}},
        {80, {90000, 450000, 900, 2.5e9, 6.7655e-39, 40000, 8.27181e-25, 35000, 80}},
    });
    // clang-format on
    EXPECT_EQ(q::get_string_many(1 / L_planet::at(Altar::Lava, 1).effect), "3.0");
}

TEST_F(Altars, CostsAreExactAndRiseWithEveryLevel) {
    // clang-format off
    expect_column(&L_planet::Level::cost, {
        {1, {10, 80, 200, 150, 1500, 1000, 600, 800, 2400}},
        {2, {25, 200, 500, 375, 3750, 3000, 1800, 2400, 7200}},
        {5, {150, 1200, 3000, 2250, 22500, 25000, 15000, 20000, 60000}},
        {10, {1500, 12000, 30000, 22500, 225000, 300000, 180000, 240000, 720000}},
        {20, {80000, 640000, 1.6e6, 1.2e6, 1.2e7, 4e7, 2.4e7, 3.2e7, 9.6e7}},
        {40, {7e7, 5.6e8, 1.4e9, 1.2e9, 1.05e10, 4e11, 2.4e11, 3.2e11, 9.6e11}},
        {60, {1e13, 1.6e13, 4e13, 9.75e12, 3e14, 5e15, 3e15, 4e15, 1.2e16}},
        {80, {2.048e21, 1.16113029504212e18, 4.42293292837601e20, 2.03724951266614e15, 6.11621080089511e20,
              2.97774841883279e21, 3.70805765369265e20, 2.38219873506623e21, 1.87380205623496e22}},
    });
    // clang-format on
    for (int altar = 1; altar <= kAltarCount; ++altar) {
        const L_planet::Levels& levels = L_planet::data_p[altar];
        // Starting at 1 compares the first level with the entry for level 0 as well, so the cost
        // must rise strictly from the very first step.
        for (int level = 1; level <= L_planet::max_lvl; ++level) {
            EXPECT_GT(levels[level].cost, levels[level - 1].cost) << altar << " " << level;
        }
    }
}

TEST_F(Altars, RunePriceIsRoundedTwiceAndTheTowerLowersTheEssences) {
    for (const auto& [level, price] : {std::pair{0, 1}, {2, 2}, {5, 5}, {10, 8}, {35, 48}, {60, 380}}) {
        set_level(Altar::Moon, level);
        EXPECT_EQ(altar_prices::price(Altar::Moon).runes, price) << level;
    }
    EXPECT_EQ(altar_prices::price(Altar::Water).essences, 8);
    own(Item::ObservationTower);
    EXPECT_EQ(altar_prices::price(Altar::Water).essences, 6);
    // The table cost of 80 for Earth comes down to 60 in this fixture, and the tower takes a
    // further fifth: 60 * 0.8 = 48.
    EXPECT_EQ(altar_prices::best_price(Altar::Earth).essences, 48);
}

TEST_F(Altars, PayNeedsBothCurrencies) {
    runes(2) = 1;
    // One essence short of the 60 that Earth costs, with its single rune in hand, so exactly one
    // of the two shortages is set.
    L_planet::meteor = 59;
    const altar_prices::Shortage lack = altar_prices::shortage(Altar::Earth, altar_prices::price(Altar::Earth));
    EXPECT_TRUE(lack.essences && !lack.runes);
    EXPECT_FALSE(altar_prices::pay(Altar::Earth));
    // 59 essences cover the 8 that Water costs, so this refusal comes from the missing runes of
    // kind 1.
    EXPECT_FALSE(altar_prices::pay(Altar::Water));

    // The rune is not refilled here, so the payment that follows also shows that the refused one
    // took nothing.
    L_planet::meteor = 60;
    EXPECT_TRUE(altar_prices::pay(Altar::Earth));
    EXPECT_EQ(L_planet::level(Altar::Earth), 1);
    EXPECT_EQ(L_planet::meteor, 0);
    EXPECT_EQ(runes(2), 0);
}

TEST_F(Altars, LevelsAboveThirtyFiveAreReportedAndEightyIsTheLast) {
    // Neighbouring doubles near 1e30 lie about 1.4e14 apart, so the two payments below, far
    // smaller than that, leave the stock at exactly 1e30 and the last check can compare for
    // equality.
    runes(3) = L_planet::meteor = 1e30;
    set_level(Altar::Lightning, 34);
    altar_prices::pay(Altar::Lightning);
    altar_prices::pay(Altar::Lightning);
    // The step from 34 to 35 sends nothing; the step from 35 to 36 sends the one event.
    EXPECT_THAT(device.events, ElementsAre(TestDevice::Event{"Ammulet3", {{"level", "36"}}}));

    set_level(Altar::Lightning, 80);
    altar_prices::nomer_planet = Altar::Lightning;
    EXPECT_FALSE(altar_prices::pay(Altar::Lightning));
    EXPECT_FALSE(altar_prices::get_reward());
    EXPECT_EQ(L_planet::meteor, 1e30);
}

TEST_F(Altars, WithAdvertsTheDiscountIsAnOfferThatNeverOverdraws) {
    show_adverts();
    set_level(Altar::Water, 5);
    EXPECT_EQ(altar_prices::price(Altar::Water), (Price{7, 250}));
    EXPECT_EQ(altar_prices::best_price(Altar::Water), (Price{4, 187}));

    runes(1) = 8;
    L_planet::meteor = 200;
    // The stock would cover the 4 runes and 187 essences of the offer, but no offer has been
    // accepted yet.
    EXPECT_FALSE(altar_prices::get_reward());
    EXPECT_TRUE(altar_prices::accept_offer(Altar::Water));
    EXPECT_TRUE(altar_prices::get_reward());
    // The first reward leaves 8 - 4 = 4 runes and 200 - 187 = 13 essences, so a second one would
    // take the essences below zero.
    EXPECT_FALSE(altar_prices::get_reward());
    EXPECT_EQ(L_planet::level(Altar::Water), 6);
    EXPECT_EQ(runes(1), 4);
    EXPECT_EQ(L_planet::meteor, 13);
}

TEST_F(Altars, LoneEssenceIsDroppedUntilTheEighthPickaxeIsRevealed) {
    const struct {
        double revealed, held, kept;
        // A single essence is cleared while pickaxe 8 is hidden, but two are kept and unlock the
        // altars by themselves. Once the pickaxe is revealed, the altars are unlocked even with no
        // essence held.
        bool unlocked;
    } cases[] = {{0, 1, 0, false}, {0, 2, 2, true}, {1, 1, 1, true}, {1, 0, 0, true}};
    for (const auto& c : cases) {
        Kirka::open_kirk[8] = c.revealed;
        L_planet::meteor = c.held;
        L_planet::clear_lone_essence();
        EXPECT_EQ(L_planet::meteor, c.kept);
        EXPECT_EQ(L_planet::altars_unlocked(), c.unlocked);
    }
}

}  // namespace
