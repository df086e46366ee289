/*
 * Lists the saved fields of the model in one place, with a test value for each, and hands them to
 * a visitor. list_fields() goes through the workers, the metals and pickaxes, the runes, altars
 * and items, and then the single fields; set_up() is the visitor that writes the values into the
 * model. Another visitor can use the same list to compare a loaded model or a record with what was
 * stored. Many values are worked out from the index, so that entries that change places show up.
 */
#pragma once

#include <string>

#include "core/main_param.h"
#include "core/sound.h"
#include "model/altars/l_planet.h"
#include "model/digging/l_scr_1.h"
#include "model/market/l_scr_4.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/model.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_scr_2.h"

/// The fullest save there can be: no saved field has its starting value, and all 300 workers hold every metal.
/// It is for the stores to carry; games that make sense to play are in games.h.
/// `visit` gets each field's place in the record, such as "L2_peoples_array/7/gem/63", the field, and its value.
namespace full_save {

// The moment of the save; the timers below are set back from it by differing amounts.
inline constexpr double kSavedAt = 1'699'999'990'000;

// at("L1_res", 5) gives "L1_res/5"; calls can be nested for deeper places.
inline std::string at(const std::string& array, int index) {
    return array + '/' + std::to_string(index);
}

// `visit` is called with numbers, strings and truth values, so it has to be generic. Workers count
// from 0 and metals from 1.
void list_workers(const auto& visit) {
    for (int w = 0; w < kMaxWorkers; ++w) {
        const std::string place = at("L2_peoples_array", w);
        people_array_item& worker = L_scr_2::peoples_array[w];
        // Differs for each worker and metal: worker 2 with metal 7 holds 2e9 + 1. Most sevenths
        // have no exact binary form, so lost digits would show.
        for (int m = 1; m <= kMetalCount; ++m) visit(at(place + "/gem", m), worker.gem[m], w * 1e9 + m / 7.0);
        // Letters outside ASCII, a curly apostrophe and a space at the end, which a store has to
        // carry unchanged.
        visit(place + "/name", worker.name, "# " + std::to_string(w + 1) + ":Пётр O’Neil ");
        // Runs from 63 down to 34 and starts again after 30 workers.
        visit(place + "/kirka_level", worker.kirka_level, 63 - w % 30);
        visit(place + "/get_many", worker.get_many, 3e33 * (w + 1));
        visit(place + "/last_timer", worker.last_timer, kSavedAt - w - 0.5);
        // From -0.335 for the first worker to about 0.66 for the last; the half keeps it from
        // being exactly zero.
        visit(place + "/percent_polz", worker.percent_polz, (w - 100.5) / 300);
        visit(place + "/new_gem", worker.new_gem, 1 + w % 63);
    }
}

void list_metals_and_pickaxes(const auto& visit) {
    // The metals' stock and the pickaxes are indexed from 1, the L3 arrays and res_open from 0,
    // hence the n - 1 in both the place and the field.
    for (int n = 1; n <= kMetalCount; ++n) {
        visit(at("L1_res", n), L_scr_1::res[n], n * 1234.5);
        visit(at("L3_gem_bonus_cost", n - 1), L_scr_3::gem_bonus_cost[n - 1], n + 0.25);
        // The sum 1 + 2 + ... + n, which agrees with the n upgrades stored next to it: 4 upgrades
        // give 10.
        visit(at("L3_gem_bonus_count", n - 1), L_scr_3::gem_bonus_count[n - 1], n * (n + 1) / 2.0);
        visit(at("L3_gem_bonus_count_upgrade_count", n - 1), L_scr_3::gem_bonus_count_upgrade_count[n - 1], n);
        // A single false among the rest, so that a shift by one index would show; the pickaxes
        // below have theirs at 61.
        visit(at("sr_res_open", n - 1), show_res::res_open[n - 1], n != 60);
        visit(at("kirk_array", n), Kirka::open_kirk[n], n != 61);
        visit(at("kirk_array_have", n), Kirka::have_kirk[n], n % 2);
        visit(at("es_kirk_array", n), Kirka::es_kirk_array[n], 1 + n % 9);
        visit(at("es_kirk_time_array", n), Kirka::es_kirk_time_array[n], kSavedAt - n);
    }
}

void list_runes_altars_and_items(const auto& visit) {
    for (int n = 1; n <= kRuneKindCount; ++n) {
        const std::string place = at("essence_array", n);
        essenc_array_item& rune = L_essenc::essenc_array[n];
        // The last kind is left without a fusion: its start time and its mode are both 0.
        const bool fusing = n < kRuneKindCount;
        visit(place + "/count", rune.count, 1000 - n);
        visit(place + "/start_mutation", rune.start_mutation, fusing ? kSavedAt - 100 * n : 0);
        visit(place + "/open", rune.open, 1);
        // Counts the fields of the inner loop, to build the names bonus_1 to bonus_8 and their
        // values: kind 3 has 32 in bonus_2. With eight fields and steps of ten no two kinds share
        // a value.
        int spare = 0;
        for (double* field : {&rune.bonus_1, &rune.bonus_2, &rune.bonus_3, &rune.bonus_4, &rune.bonus_5, &rune.bonus_6,
                              &rune.bonus_7, &rune.bonus_8}) {
            ++spare;
            visit(place + "/bonus_" + std::to_string(spare), *field, 10 * n + spare);
        }
        visit(at("array_of_mode_fuse", n), L_essenc::array_of_mode_fuse[n], fusing ? n % 2 : 0);
        visit(at("open_planet_array", n), L_planet::open_planet[n], 71 + n);
        visit(at("planet_timer_array", n), L_planet::planet_timer[n], n + 0.5);
        // The three parts have their gap at different places, index 1, 2 and 3, so parts that were
        // mixed up would differ.
        visit(at("open_items_part_1", n - 1), real_market_l::open_items_part_1[n - 1], n != 2);
        visit(at("open_items_part_2", n - 1), real_market_l::open_items_part_2[n - 1], n != 3);
        visit(at("open_items_part_3", n - 1), real_market_l::open_items_part_3[n - 1], n != 4);
    }
    visit("essence_array/1/bonus_array/6", L_essenc::essenc_array[1].bonus_array[6], 1.5);
}

// The place is the name used in the record and need not match the field's own name, as with
// now_count_prestige and now_count_prestige2. A new saved field has to be added here for set_up()
// to fill it.
void list_fields(const auto& visit) {
    list_workers(visit);
    list_metals_and_pickaxes(visit);
    list_runes_altars_and_items(visit);
    visit("L2_open_people", L_scr_2::open_people, 300);
    visit("scr4_auto_sell_any_prise", L_scr_4::auto_sell_any_prise, 1);
    visit("scr4_auto_sell_best_prise", L_scr_4::auto_sell_best_prise, 0);
    visit("MP_my_kirka", main_param::my_kirka, 63);
    // Seventeen significant digits, as many as a double may need to come through text unchanged.
    visit("MP_total_many", main_param::total_many, 1.2345678901234567e60);
    visit("now_time", main_param::now_time, kSavedAt);
    visit("total_earned_many", main_param::total_earned_many, 9.87e70);
    visit("poproshaika", main_param::poproshaika, 3);
    visit("version", main_param::version, 112);
    visit("prize_time_game", main_param::prize_time_game, kSavedAt - 5e6);
    visit("prize_time_game_ad", main_param::prize_time_game_ad, 7.2e6);
    visit("now_count_prestige", L_prestige::now_count_prestige2, 123456789.7);
    // The counters from here to p_bonus_meteor, and scr2_free_worker, have different values from
    // 18 to 27, so that two swapped fields cannot pass for each other.
    visit("p_free_worker", L_prestige::free_worker, 26);
    visit("p_start_many", L_prestige::start_many, 25);
    visit("p_start_kirka", L_prestige::start_kirka, 27);
    visit("p_speed_work", L_prestige::speed_work, 24);
    visit("p_sale_kirk", L_prestige::sale_kirk, 23);
    visit("p_bonus_click", L_prestige::bonus_click, 22);
    visit("p_crit_bonus_find", L_prestige::crit_bonus_find, 21);
    visit("p_crit_bonus_count", L_prestige::crit_bonus_count, 20);
    visit("p_bonus_meteor", L_prestige::bonus_meteor, 19);
    visit("p_spend_count_prestige", L_prestige::spend_count_prestige, 4e20);
    visit("p_bonus_count_prestige", L_prestige::bonus_count_prestige, 77);
    visit("p_one_restart", L_prestige::one_restart, 2);
    visit("scr2_free_worker", L_scr_2::free_worker, 18);
    visit("scr2_bonus_worker", L_scr_2::bonus_worker, 4);
    visit("open_es_scr", L_essenc::open_es_scr, 1);
    // Too large for a 32-bit integer and with a half besides, so storing it as a whole number
    // would show.
    visit("meteor", L_planet::meteor, 5e12 + 0.5);
    visit("buy_new_kirk", Buy_new_kirka::mode_buy, 1);
    visit("sound_on", sound::on, 0);
    visit("music_on", sound::mus_on, 0);
    visit("show_help_first", model::show_help_first, 0);
    visit("count_real_money", real_market_l::real_money_count, 300'000'000);
    visit("selected_items_background", real_market_l::selected_items_background, 6);
}

/// Lays it over a model that has been set up.
inline void set_up() {
    // The assignment converts the value to the field's type, so true becomes 1 in a numeric field.
    list_fields([](const std::string& /*place*/, auto& field, const auto& value) { field = value; });
}

}  // namespace full_save
