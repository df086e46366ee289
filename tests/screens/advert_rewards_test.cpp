/*
 * Checks what the player receives once a rewarded advert has been watched to its end, one
 * placement at a time. The fixture starts a game with adverts switched on, and its helper plays
 * one advert and compares the events that were logged. A test arranges holdings in the model,
 * watches, then reads the model and the screen. The offline bonus is paid when OK is tapped, while
 * the altar, rune and fusion rewards take effect without a further tap.
 */
#include "model/altars/altar_prices.h"
#include "model/digging/l_scr_1.h"
#include "model/market/l_scr_4.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/fusion.h"
#include "model/runes/l_essenc.h"
#include "model/runes/rune_slots.h"
#include "model/special_shop/real_market_l.h"
#include "with_runes.h"

namespace {

using testing::ElementsAre;

class AdvertRewards : public WithRunes {
protected:
    void SetUp() override {
        play([] {
            games::with_adverts();
            L_scr_4::auto_sell_best_prise = 0;
        });
    }

    /// An advert is watched to its end, and logs these analytics events though analytics are off.
    void watch(Placement placement, const std::vector<TestDevice::Event>& events = {}) {
        // Both logs are emptied first, so the comparison covers just this advert and the helper
        // can be called several times in one test, as the fusion test does.
        Main::analytics_on = 0;
        device.events.clear();
        device.advert_events.clear();
        watch_advert(placement);
        EXPECT_EQ(device.events, events);
        EXPECT_THAT(device.advert_events, ElementsAre("rewarded_ad_complete"));
    }
};

TEST_F(AdvertRewards, OfflineBonusPaysOnceEvenWhenOkIsTappedTwiceInOneFrame) {
    watch(Placement::OfflineBonus);
    // A tap beside the panel must neither close it nor pay, so the metal is still 0 afterwards.
    tap(Point{50, 440});
    EXPECT_THAT(texts(), ElementsAre(text(Text::YouHaveGot), "100", kOk));
    EXPECT_EQ(L_scr_1::res[1], 0);

    // The first press goes straight to the stage and tap then repeats it at the same point. A
    // second payment would leave 200 instead of 100.
    const Point ok = centre_of(label(kOk));
    stage().pointer_down(to_pixels(ok));
    stage().pointer_up(to_pixels(ok));
    tap(ok);
    EXPECT_FALSE(sees(Text::YouHaveGot));
    EXPECT_EQ(L_scr_1::res[1], 100);
}

TEST_F(AdvertRewards, AltarDiscountRaisesTheAltarAtTheOfferedPrice) {
    const altar_prices::Price offer = altar_prices::offer(Altar::Water);
    // Holdings are the offer plus 2 runes and 3 essences, so those remainders prove that exactly
    // the offered price was charged.
    L_essenc::gain(1, offer.runes + 2);
    L_planet::meteor = offer.essences + 3;
    altar_prices::nomer_planet = Altar::Water;
    ASSERT_TRUE(altar_prices::accept_offer(Altar::Water));

    watch(Placement::AltarDiscount);
    EXPECT_EQ(L_planet::level(Altar::Water), 1);
    EXPECT_EQ(runes(1), 2);
    EXPECT_EQ(L_planet::meteor, 3);
}

TEST_F(AdvertRewards, InstantTakeOutReturnsTheRune) {
    Kirka::es_kirk_array[1] = 2;
    ASSERT_TRUE(rune_slots::start_take_out(1));
    rune_slots::nomer_for_ad_remov = 1;

    watch(Placement::InstantTakeOut);
    EXPECT_EQ(Kirka::es_kirk_array[1], 0);
    EXPECT_EQ(runes(2), 1);
}

TEST_F(AdvertRewards, AFusionGrowsToAHundredRunesAndThenEndsAtOnce) {
    // Starting takes 10 of the 115 runes and leaves 105. The first advert adds 90 more, leaving
    // 15, and the second turns the hundred into 10 runes of kind 2.
    L_essenc::gain(1, 115);
    ASSERT_EQ(fusion::start(1), fusion::Start::Started);
    ASSERT_EQ(runes(1), 105);

    watch(Placement::HundredRuneFusion, {{"show_ad_helper", {}}});
    EXPECT_EQ(runes(1), 15);
    EXPECT_EQ(runes(2), 0);
    watch(Placement::InstantFusion);
    EXPECT_EQ(runes(2), 10);
}

TEST_F(AdvertRewards, PickaxeGiftRefundsTheLastPrice) {
    Buy_new_kirka::price_number_for_bonus = 750;
    watch(Placement::PickaxeGift, {{"show_ad_succes", {}}});
    EXPECT_TRUE(sees("750$"));
    tap(label(kOk));
    EXPECT_EQ(main_param::total_many, 750);
}

TEST_F(AdvertRewards, BonusMetalsComeInTheBestMetalDiscovered) {
    games::give_metal(3, 1);
    watch(Placement::BonusMetals, {{"show_ad_succes_bonus_gems", {}}});
    EXPECT_TRUE(sees("500 ore"));
    tap(label(kOk));
    // One unit was held before the advert, and the prize adds 500.
    EXPECT_EQ(L_scr_1::res[3], 501);
}

TEST_F(AdvertRewards, PremiumCoinsAreThree) {
    watch(Placement::PremiumCoins);
    EXPECT_EQ(real_market_l::real_money_count, 3);
}

TEST_F(AdvertRewards, AnyGrantClearsTheNoticesAndStartsTheWaitIfThatIsSwitchedOn) {
    main_param::no_ad = main_param::no_ad_unav = main_param::no_ad_dism = main_param::no_ad_fail = 1;
    frames(1);
    watch(Placement::None);
    EXPECT_EQ(count_pictures("award_fon_1"), 0);
    EXPECT_EQ(Main::last_time_4_minuts, 0);

    // The switch was off until here, which is why the first grant left the timestamp at 0.
    Main::four_minuts_key = 1;
    const double moment = Main::now_date_time;
    watch(Placement::None);
    EXPECT_EQ(Main::last_time_4_minuts, moment);
}

}  // namespace
