/*
 * Times the model without any screens: a tap, a frame's work and the credit for time away. Each
 * benchmark builds a LateEconomy before its timed loop, so the set-up isn't measured. The model's
 * state is global; the object merely fills it and owns the device whose clock drives it.
 */
#include <benchmark/benchmark.h>

#include "core/main_param.h"
#include "core/shell.h"
#include "model/altars/l_planet.h"
#include "model/digging/l_scr_1.h"
#include "model/market/l_scr_4.h"
#include "model/metals/total_res.h"
#include "model/model.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_new_gem_idle.h"
#include "model/workers/l_scr_2.h"
#include "support/test_device.h"

namespace {

constexpr int kPickaxe = 60;
constexpr double kFrameMs = 1000.0 / 60;
constexpr int kFramesBetweenTotals = 6;
constexpr long kMinuteMs = 60'000;
// 31,536,000,000 ms, which is more than 32 bits can hold, so long has to be 64 bits wide.
constexpr long kYearMs = kMinuteMs * 60 * 24 * 365;

/// The most that the model can be asked to do: 300 workers at top speed, with every factor in play.
class LateEconomy {
public:
    LateEconomy() {
        device_.recording = false;
        model::init();
        Main::now_date_time = device_.clock;
        main_param::init();
        // From here on the values overwrite what the two init() calls set up, so they have to come
        // after them.
        main_param::my_kirka = kPickaxe;
        main_param::pause_now = 0;
        L_new_gem_idle::visible_it = 0;
        L_prestige::speed_work = L_prestige::crit_bonus_find = L_card_p::count_of_levels;
        L_planet::open_planet.fill(L_planet::max_lvl);
        real_market_l::open_items_part_1.fill(1);
        Kirka::es_kirk_array[kPickaxe] = kRuneKindCount;
        L_scr_2::open_people = kMaxWorkers;
        for (people_array_item& worker : L_scr_2::hired()) worker.kirka_level = kPickaxe;
    }

    // The model reads Main::now_date_time, not the device, so the new time has to be copied over
    // or the game would stand still.
    void pass(double ms) {
        device_.pass(ms);
        Main::now_date_time = device_.clock;
    }

private:
    TestDevice device_;
};

/// The budget is 1 microsecond.
void ModelTap(benchmark::State& state) {
    const LateEconomy game;
    for ([[maybe_unused]] auto _ : state) L_scr_1::click();
}
BENCHMARK(ModelTap);

/// The model's share of a frame, with 300 workers.
void ModelFrame(benchmark::State& state) {
    LateEconomy game;
    long frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        game.pass(kFrameMs);
        L_new_gem_idle::check();
        L_scr_2::enter_frame();
        L_scr_4::enterframe();
        // Every sixth frame, that is about every 100 ms of game time.
        if (++frame % kFramesBetweenTotals == 0) total_res::calculate();
    }
}
BENCHMARK(ModelFrame)->Unit(benchmark::kMicrosecond);

/// With 300 workers. The budget is 1 ms, however long the absence.
void OfflineCredit(benchmark::State& state, long away_ms) {
    const LateEconomy game;
    main_param::now_time = Main::now_date_time - static_cast<double>(away_ms);
    for ([[maybe_unused]] auto _ : state) {
        // The credit uses up the absence, so each round sets the workers' timers back and clears
        // the flag. This resetting is part of the measured time.
        for (people_array_item& worker : L_scr_2::hired()) worker.last_timer = main_param::now_time;
        L_new_gem_idle::visible_it = 0;
        L_new_gem_idle::check();
    }
    // Guards against timing a check() that found nothing to do: the flag was cleared in the loop,
    // so 1 can only come from the last credit.
    if (L_new_gem_idle::visible_it != 1) state.SkipWithError("nothing was credited");
}
// The same work for a minute and for a year, so that a cost that grows with the absence shows up.
BENCHMARK_CAPTURE(OfflineCredit, minute, kMinuteMs)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OfflineCredit, year, kYearMs)->Unit(benchmark::kMicrosecond);

}  // namespace
