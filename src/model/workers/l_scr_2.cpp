/*
 * Runs the hired workers, who are the first open_people entries of peoples_array. Each frame,
 * enter_frame() compares every worker's timer with the clock; a due worker goes through
 * click_worker(), which swings the pickaxe, and get_gem(), which multiplies the find and stocks
 * it. The progress refresh and the pick sound are held back by timers of their own, shared by all
 * workers. Hiring takes the next entry of the array and raises the price of the one after.
 */
#include "model/workers/l_scr_2.h"

#include <algorithm>
#include <cmath>

#include "core/adverts.h"
#include "core/sound.h"
#include "model/altars/l_planet.h"
#include "model/dice.h"
#include "model/digging/dig.h"
#include "model/listener.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/prestige/l_prestige.h"
#include "model/purse.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"
#include "texts/get_name.h"

namespace L_scr_2 {
namespace {

constexpr double kKittyFactor = 0.8;
/// Workers who start together are spread over this long, so that they do not dig in step.
constexpr double kStartSpreadMs = 1000;
constexpr double kProgressIntervalMs = 50;
constexpr double kSoundIntervalMs = 300;

constexpr double kFirstHirePrice = 100;
constexpr double kHirePriceGrowth = 6;
constexpr int kHiresPerAdvert = 10;

/// The elapsed counter at the last pick sound (0: none yet) and at the last progress refresh.
double kirka_timer_worker = 0;
double start_timer = 0;

void advance_timer(int w, double period) {
    people_array_item& worker = peoples_array[w];
    const double now = Main::now_date_time;
    // Starting up to a second in the past brings the first dig forward by as much.
    if (!worker.timer_started()) worker.last_timer = now - dice::below(kStartSpreadMs);
    // A nearer slot is left to come due: re-based on every frame, it might never fall behind the clock.
    if (worker.last_timer - now > period) rebase_timer(worker, period);
    if (now - worker.last_timer > period) {
        // Adding one period, not jumping to the clock, keeps the worker's rhythm and leaves any
        // further due digs to later frames.
        worker.last_timer += period;
        click_worker(w);
        // l_new_gem_idle::check() measures the player's absence from this moment.
        main_param::now_time = now;
    }
}

void refresh_progress(double period) {
    const double elapsed = runtime::device().elapsed_ms();
    // A saved time above the counter means that the counter has started again. Without the reset,
    // refreshes would stop until it caught up.
    if (start_timer > elapsed) start_timer = 0;
    if (elapsed - start_timer <= kProgressIntervalMs) return;

    start_timer = elapsed;
    for (people_array_item& worker : hired()) {
        worker.percent_polz = std::fmod(Main::now_date_time - worker.last_timer, period) / period;
    }
    model::listener().worker_progress_changed();
}

void play_pick_sound() {
    const double elapsed = runtime::device().elapsed_ms();
    if (kirka_timer_worker > elapsed) kirka_timer_worker = 0;
    // One limit for all workers: however many dig together, at most one strike starts in 300 ms.
    if (kirka_timer_worker != 0 && elapsed - kirka_timer_worker <= kSoundIntervalMs) return;
    kirka_timer_worker = elapsed;
    if (main_param::pause_now == 0) sound::random_strike();
}

double paid_workers() {
    return static_cast<double>(open_people) - free_worker - bonus_worker;
}

}  // namespace

void init() {
    open_people = 0;
    for (int w = 0; w < kMaxWorkers; ++w) {
        // The whole record is replaced, so stock, earnings, pickaxe and timer go back to their
        // defaults as well.
        peoples_array[w] = {.name = "# " + std::to_string(w + 1) + ":" + get_name::get_n()};
    }
}

double speed() {
    // This is a period, so smaller is faster: the kitty turns 10 seconds into 8.
    return L_prestige::effect(Card::WorkerSpeed) * real_market_l::factor(Item::CuteKitty, kKittyFactor);
}

void enter_frame() {
    const double period = speed();
    for (int w = 0; w < open_people; ++w) advance_timer(w, period);
    refresh_progress(period);
}

void click_worker(int w) {
    // Comes before the swing, which digs with the level set here.
    raise_to_start_pickaxe(w);
    if (const int metal = dig::swing(peoples_array[w].kirka_level); metal != 0) get_gem(w, metal);
    play_pick_sound();
}

void get_gem(int w, int m) {
    people_array_item& worker = peoples_array[w];
    const bool critical = dig::roll_critical();
    double amount = L_scr_3::yield_factor(m);
    if (critical) amount *= dig::critical_factor();
    amount = real_market_l::with_yield_bonuses(amount);
    amount = L_essenc::with_rune(amount, worker.kirka_level, m);

    worker.gem[m] += amount;
    worker.new_gem = m;
    show_res::discover(m);
    model::listener().worker_found(w, m, critical);
}

void raise_to_start_pickaxe(int w) {
    int& pickaxe = peoples_array[w].kirka_level;
    pickaxe = std::max(pickaxe, L_prestige::start_kirka);
}

void rebase_timer(people_array_item& worker, double period) {
    // With a period of 10,000 and a timer of 1,234,567 the remainder is 4,567. The timer lands
    // that far ahead of the clock, and the next dig comes due 14,567 ms from now.
    worker.last_timer = Main::now_date_time + std::fmod(worker.last_timer, period);
}

double hire_price() {
    // After three paid workers the next costs 100 * 6^3 = 21,600, before the Lava altar.
    return kFirstHirePrice * std::pow(kHirePriceGrowth, paid_workers()) * L_planet::effect(Altar::Lava);
}

bool can_hire() {
    return open_people < kMaxWorkers && purse::covers(hire_price());
}

bool hire() {
    // Bonus workers count here, though not in the price.
    if ((open_people - free_worker) % kHiresPerAdvert == kHiresPerAdvert - 1) Main::ask_for_interstitial();
    if (!can_hire()) return false;

    // The price depends on open_people, so it has to be paid before the count goes up.
    purse::pay(hire_price());
    people_array_item& worker = peoples_array[open_people++];
    worker.last_timer = Main::now_date_time;
    worker.kirka_level = L_prestige::start_kirka;
    return true;
}

double total_earned() {
    double sum = 0;
    for (const people_array_item& worker : hired()) sum += worker.get_many;
    return sum;
}

}  // namespace L_scr_2
