/*
 * Checks workers' digging in two modes that share the same worker timers. While the game runs,
 * enter_frame compares each timer with the clock and digs; after an absence, check() turns the
 * time behind into averaged digs and a report. Both read the test device's clock, so the fixtures
 * advance it first and call the model second. The remaining tests cover hiring, its price and its
 * limit.
 */
#include <algorithm>

#include "economy.h"
#include "model/digging/l_scr_1.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/workers/l_new_gem_idle.h"

namespace {

using ::testing::SizeIs;
using ::testing::StartsWith;

class Workers : public Economy {
protected:
    void frame(double ms) {
        pass(ms);
        L_scr_2::enter_frame();
    }
};

class Offline : public Workers {
protected:
    void come_back_after(double ms) {
        pass(ms);
        L_new_gem_idle::check();
    }
};

// A dig needs more than the 3000 ms period, so exactly 3000 gives none. At 3750 the timer moves on
// by one period, not to the present, leaving 750 / 3000 = 0.25. The later 9000 ms are worked off
// at one dig a frame until less than a period remains.
TEST_F(Workers, DigsComeOnePeriodAfterTheLastSlotAndCatchUpOneAFrame) {
    const double start = device.clock;
    const people_array_item& worker = add_worker(3);
    frame(3000);
    EXPECT_THAT(heard.finds, SizeIs(0));
    frame(750);
    EXPECT_EQ(worker.last_timer, start + 3000);
    EXPECT_EQ(worker.percent_polz, 0.25);
    EXPECT_EQ(main_param::now_time, device.clock);

    frame(9000);
    EXPECT_THAT(heard.finds, SizeIs(2));
    for (int i = 0; i < 5; ++i) frame(1);
    EXPECT_THAT(heard.finds, SizeIs(4));
    EXPECT_EQ(heard.progress_changes, 3);
}

TEST_F(Workers, CardsAndKittySetThePeriodAndTheLowestPickaxe) {
    L_prestige::speed_work = 26;
    L_prestige::start_kirka = 5;
    own(Item::CuteKitty);
    const people_array_item& worker = add_worker(2);
    device.roll({0});
    // Kitty and the speed cards shorten the period from 3000 ms to 376, and the dig comes one
    // millisecond later. Only then is the pickaxe raised from 2 to 5.
    frame(376);
    EXPECT_EQ(worker.kirka_level, 2);
    frame(1);
    EXPECT_EQ(worker.kirka_level, 5);
    EXPECT_EQ(worker.new_gem, 6);
    EXPECT_TRUE(show_res::is_discovered(6));
}

TEST_F(Workers, UnstartedTimerBeginsUpToASecondBack) {
    L_scr_2::open_people = 1;
    // The draw sets how far back the timer starts: 0.25 of 1000 ms is 250.
    device.roll({0.25});
    frame(16);
    EXPECT_EQ(L_scr_2::peoples_array[0].last_timer, device.clock - 250);
}

TEST_F(Workers, ClockSetBackCostsAtMostTwoPeriods) {
    add_worker(3);
    device.clock -= 86'400'123;
    // 302 frames of 20 ms make 6040 ms, just over two periods of 3000.
    for (int i = 0; i < 302; ++i) frame(20);
    EXPECT_FALSE(heard.finds.empty());
}

TEST_F(Workers, AllShareOnePickSoundEvery300MsAndAreSilentWhilePaused) {
    // Timers 20 s behind leave every worker with a dig due in each frame below, so only the 300 ms
    // limit and the pause hold the sound back.
    for (int i = 0; i < 40; ++i) add_worker().last_timer -= 20'000;
    frame(1000);
    EXPECT_THAT(device.effects, SizeIs(0));

    main_param::pause_now = 0;
    frame(301);
    frame(300);
    EXPECT_THAT(device.effects, SizeIs(1));
    frame(1);
    EXPECT_THAT(device.effects, SizeIs(2));
}

TEST_F(Workers, PickSoundGoesOnWhenTheElapsedCounterStartsAgain) {
    for (int i = 0; i < 40; ++i) add_worker().last_timer -= 20'000;
    main_param::pause_now = 0;
    frame(1000);
    ASSERT_THAT(device.effects, SizeIs(1));
    // The counter now reads less than at the last sound. A plain difference would be negative and
    // keep the sound silent until the counter caught up.
    device.elapsed = 0;
    frame(301);
    EXPECT_THAT(device.effects, SizeIs(2));
}

TEST_F(Workers, EachHireCostsSixTimesTheLastAndStartsWithTheStartingPickaxe) {
    L_prestige::start_kirka = 4;
    main_param::total_many = 700;
    EXPECT_TRUE(L_scr_2::hire());
    // The two hires cost 100 + 600 = 700, so nothing is left for the third at 3600.
    EXPECT_TRUE(L_scr_2::hire());
    EXPECT_FALSE(L_scr_2::hire());

    EXPECT_EQ(main_param::total_many, 0);
    ASSERT_EQ(L_scr_2::open_people, 2);
    EXPECT_THAT(L_scr_2::hired()[1].name, StartsWith("# 2:"));
    EXPECT_EQ(L_scr_2::hired()[1].kirka_level, 4);
    EXPECT_EQ(L_scr_2::hired()[1].last_timer, device.clock);

    set_level(Altar::Lava, 2);
    L_scr_2::bonus_worker = 1;
    EXPECT_NEAR(L_scr_2::hire_price(), 600.0 / 9, 1e-9);
}

TEST_F(Workers, TenthPaidHireAsksForAnAdvertAndNobodyIsHiredPastTheLast) {
    L_scr_2::free_worker = 2;
    L_scr_2::open_people = 10;
    L_scr_2::hire();
    EXPECT_EQ(Main::show_rekl, 0);
    // Of 11 workers 2 were free, so nine are paid and the next is the tenth.
    L_scr_2::open_people = 11;
    L_scr_2::hire();
    EXPECT_EQ(Main::show_rekl, 1);

    L_scr_2::open_people = 299;
    // Far more than six to the power of 300, so the second refusal comes from the limit and not
    // from the price.
    main_param::total_many = 1e300;
    EXPECT_TRUE(L_scr_2::hire());
    EXPECT_FALSE(L_scr_2::hire());
    EXPECT_EQ(L_scr_2::open_people, 300);
}

TEST_F(Offline, AMinuteAwayPaysTwentyAverageDigsOnce) {
    const people_array_item& worker = add_worker();
    come_back_after(60'000);
    EXPECT_EQ(worker.gem[1], 10);
    EXPECT_EQ(worker.gem[2], 1);
    EXPECT_EQ(L_new_gem_idle::new_gem[1], 10);
    EXPECT_TRUE(show_res::is_discovered(2));
    EXPECT_EQ(L_new_gem_idle::visible_it, 1);

    // The report is still open (visible_it is 1), so this second minute is not paid. The next test
    // closes it first and is paid again.
    come_back_after(60'000);
    EXPECT_EQ(worker.gem[1], 10);
    EXPECT_EQ(heard.reports, 1);
    EXPECT_EQ(device.draws_made, 0);
}

TEST_F(Offline, SecondAbsencePaysAndReportsOnlyItsOwnTime) {
    const people_array_item& worker = add_worker(63);
    come_back_after(300'000);
    L_new_gem_idle::visible_it = 0;
    // The credit left the timer up to a period ahead, so this holds 100 whole digs again.
    come_back_after(101 * 3000 - 1);

    // new_gem and total_meteor start afresh with each report, while the worker's gem and the
    // meteor stock add up: 20 + 20 and 66 + 66.
    EXPECT_EQ(L_new_gem_idle::new_gem[59], 20);
    EXPECT_EQ(L_new_gem_idle::total_meteor, 66);
    EXPECT_EQ(worker.gem[59], 40);
    EXPECT_EQ(L_planet::meteor, 132);
}

TEST_F(Offline, CreditHasItsOwnCriticalFactorAndKeepsHalfEssences) {
    L_prestige::crit_bonus_find = 1;
    L_prestige::bonus_click = 26;
    L_prestige::bonus_meteor = 26;
    L_scr_3::gem_bonus_count[24 - 1] = 3;
    Kirka::es_kirk_array[27] = 2;
    set_level(Altar::Wind, 1);
    own(Item::EnchantedEssence);
    own(Item::BigMagnet);
    const people_array_item& worker = add_worker(27);

    // The last 2999 ms fall short of a dig and are not counted. Metals are rounded to whole
    // numbers, while essences keep their half.
    come_back_after(250 * 3000 + 2999);
    EXPECT_EQ(worker.gem[24], 1488);    // 250 x 35% x 4 x 1.0625 x 2 x 2 = 1487.5
    EXPECT_EQ(L_planet::meteor, 67.5);  // 250 x 8 x 0.015 x 1.5 = 45, and half as much again
    EXPECT_EQ(L_new_gem_idle::total_meteor, 67.5);
}

TEST_F(Offline, NoReportForThirtySecondsOrForWorkersWhoWereNotIdle) {
    add_worker();
    come_back_after(30'000);
    EXPECT_EQ(L_new_gem_idle::delta_time, 0);

    // Moving the timer on by 1 cancels the extra millisecond, so the worker is still exactly
    // 30,000 ms behind, which is not enough.
    L_scr_2::hired()[0].last_timer += 1;
    come_back_after(1);
    EXPECT_EQ(L_new_gem_idle::visible_it, 0);
    EXPECT_EQ(heard.reports, 0);
}

TEST_F(Offline, WorkerWhoseTimerNeverStartedIsNotPaidSince1970) {
    L_scr_2::open_people = 1;
    come_back_after(60'000);
    EXPECT_EQ(L_scr_2::hired()[0].gem[1], 0);
    EXPECT_EQ(L_new_gem_idle::visible_it, 0);
}

TEST_F(Offline, EveryWorkerDigsAgainWithinTwoPeriodsAtAnEvenFrameRate) {
    // 300 workers set 10 ms apart spread over a whole 3000 ms period, so the frames afterwards
    // must serve every phase.
    for (int w = 0; w < kMaxWorkers; ++w) add_worker(3).last_timer -= w * 10 + 0.5;
    come_back_after(3'600'000);
    for (int i = 0; i < 301; ++i) frame(20);
    const auto has_dug = [](const people_array_item& worker) { return worker.new_gem != 0; };
    EXPECT_EQ(std::count_if(L_scr_2::hired().begin(), L_scr_2::hired().end(), has_dug), kMaxWorkers);
}

TEST_F(Offline, AdvertBonusIsAFifthOfTheTimeAwayAndIsPaidOnOk) {
    add_worker();
    come_back_after(5 * 3'600'000);
    device.roll({0.5, 0.5});
    // This only prepares and shows the bonus for one hour, a fifth of five; the stock changes in
    // collect_bonus.
    L_new_gem_idle::get_more_gems();
    EXPECT_EQ(L_new_gem_idle::show_bonus, 1);
    EXPECT_EQ(L_scr_1::res[2], 0);

    L_new_gem_idle::collect_bonus();
    EXPECT_EQ(L_scr_1::res[2], 600 / 2 + 36 + 1);
    EXPECT_EQ(L_new_gem_idle::show_bonus, 0);
}

}  // namespace
