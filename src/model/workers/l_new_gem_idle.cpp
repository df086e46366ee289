/*
 * Credits workers for the digs they missed while the game was not running them. check() compares
 * the clock with the time of the last live dig, and calculate() then goes through the hired
 * workers, adding metals to their own stocks and essences to the shared one. The totals kept for
 * the report are copies of what was credited. The advert bonus is separate: get_more_gems()
 * prepares it and collect_bonus() grants it.
 */
#include "model/workers/l_new_gem_idle.h"

#include <cmath>

#include "core/main_param.h"
#include "core/shell.h"
#include "model/altars/l_planet.h"
#include "model/digging/dig.h"
#include "model/listener.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/rewards/gifts.h"
#include "model/rewards/l_bonus.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_scr_2.h"
#include "runtime/arithmetic.h"

namespace L_new_gem_idle {
namespace {

constexpr double kShortestAbsenceMs = 30'000;
/// A mean find of 1.5 essences, for each percent of chance.
constexpr double kEssencesPerPercent = 0.015;
constexpr double kBonusShareOfAbsence = 0.2;

/// More generous than the average of live digs, whose critical hits add only the bonus.
double offline_critical_factor() {
    // With a chance of 5 percent and a factor of 10 this gives 1 + 0.05 * 10 = 1.5, where the live
    // average would be 1.45.
    return 1 + L_prestige::effect(Card::CriticalChance) / 100 * dig::critical_factor();
}

void credit_essences(int pickaxe, double digs) {
    // 600 digs at a chance of 2 percent give 600 * 2 * 0.015 = 18 essences before the wind.
    const double expected = digs * Kirka::meteorit_veroyatnost[pickaxe] * kEssencesPerPercent * dig::wind_factor();
    const double amount = runtime::round_half_up(expected) * dig::enchantment_factor();
    total_meteor += amount;
    L_planet::meteor += amount;
}

void credit_metals(people_array_item& worker, double digs) {
    const int pickaxe = worker.kirka_level;
    const double critical = offline_critical_factor();
    const double bonuses = real_market_l::with_yield_bonuses(1);
    Kirka::set_nomer_kirka(pickaxe);
    for (int metal = Kirka::first_metal(pickaxe); metal <= Kirka::last_metal(pickaxe); ++metal) {
        const double finds = digs * (Kirka::kirka_array_veroyatnost_2[metal] / 100);
        const double rune = L_essenc::with_rune(1, pickaxe, metal);
        // Rounding comes last, for each worker and metal apart, so an expected amount below a half
        // credits nothing.
        const double amount = runtime::round_half_up(finds * L_scr_3::yield_factor(metal) * critical * rune * bonuses);
        new_gem[metal] += amount;
        worker.gem[metal] += amount;
    }
}

void credit(people_array_item& worker, double period) {
    const double idle = Main::now_date_time - worker.last_timer;
    // A timer that lies ahead of the clock gives a negative idle time and is passed over here too.
    if (!worker.timer_started() || idle <= kShortestAbsenceMs) return;

    const double digs = std::floor(idle / period);
    credit_essences(worker.kirka_level, digs);
    credit_metals(worker, digs);
    // This must follow the reading of the idle time, since it overwrites the timer. Without it the
    // same absence could be credited again, and live digging would work through the backlog at a
    // dig per frame.
    L_scr_2::rebase_timer(worker, period);
}

}  // namespace

void inti() {
    new_gem = {};
}

void check() {
    const double away = Main::now_date_time - main_param::now_time;
    if (visible_it != 0 || away <= kShortestAbsenceMs) return;

    delta_time = away;
    // Raised before calculate(), which drops it again when no metal was earned. Essences credited
    // by then are kept, without a report.
    visible_it = 1;
    calculate();
    if (visible_it == 1) model::listener().offline_report_due();
}

void calculate() {
    inti();
    total_meteor = 0;
    const double period = L_scr_2::speed();
    for (people_array_item& worker : L_scr_2::hired()) credit(worker, period);

    double sum = 0;
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        if (new_gem[metal] > 0) show_res::discover(metal);
        sum += new_gem[metal];
    }
    if (sum < 1) visible_it = 0;
}

void get_more_gems() {
    // Ten hours away ask for two hours' worth.
    L_bonus::calculate_gem(kBonusShareOfAbsence * delta_time / L_bonus::kHourMs);
    show_bonus = 1;
}

void collect_bonus() {
    show_bonus = 0;
    gifts::grant(gifts::bonus_metals());
}

}  // namespace L_new_gem_idle
