/*
 * Ties each saved name to the global field that holds its value, so that one walk serves both
 * directions. The key decides which: the saver writes each field as it stands and ignores the
 * rule, while the loader looks up the name and passes the stored number through the rule into the
 * field. Workers and runes are walked in turn by the list_members overload for their type. Since
 * loading goes by name, lines may change places freely, but a renamed key no longer finds what
 * existing records hold.
 */
#pragma once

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
#include "save/rules.h"

/// The one table of what is saved. Saving and loading both walk it, each with a `key` of its own that is called with
/// a name, the field, where an array starts, and the rule by which the number, or each number of the array, loads.
namespace save {

// encode_game writes this as 1 after the fields, and holds_game accepts a record only if it reads
// 1. It is not in list_keys, as no field stands behind it.
inline constexpr const char* kHaveSave = "have_save";
/// Beside the game, and not part of it: the clock when the record was written.
inline constexpr const char* kSavedAt = "saved_at";

/// Far beyond what play can reach, and far enough below int's end that counting on cannot overflow.
inline constexpr double kLargestCounter = 2e9;

// Pickaxes are numbered from 1, so 0 is out of range. The player's pickaxe and each worker's share
// this rule.
inline constexpr Rule kPickaxe = kNotNegativeOrOne.within(1, kPickaxeCount);
inline constexpr Rule kWorkerCount = kNotNegativeOrZero.up_to(kMaxWorkers);
inline constexpr Rule kCardLevel = kNotNegativeOrZero.up_to(L_card_p::count_of_levels);
inline constexpr Rule kFlagOffByDefault = kNotNegativeOrZero.up_to(1);
inline constexpr Rule kFlagOnByDefault = kNotNegativeOrOne.up_to(1);

// Called for each element of L_scr_2::peoples_array. A new type of element needs an overload like
// this one and a place in the Record concept of record.cpp, by which put and take recognise
// records.
void list_members(auto& key, people_array_item& worker) {
    // From::One writes slot 0 as undefined and skips it on loading, so that indexes in the record
    // match those in memory: an array of four is stored as undefined and three numbers.
    key("gem", worker.gem, From::One, kNotNegativeOrZero);
    // Text has no rule. Loading keeps the present name if the stored value is not text, and
    // otherwise repairs malformed UTF-8 and cuts the name to 256 bytes at most.
    key("name", worker.name);
    key("kirka_level", worker.kirka_level, kPickaxe);
    key("get_many", worker.get_many, kAnyOrZero);
    key("last_timer", worker.last_timer, kAnyOrZero);
    key("percent_polz", worker.percent_polz, kAnyOrZero.within(-1, 1));
    key("new_gem", worker.new_gem, kAnyOrZero.up_to(kMetalCount));
}

void list_members(auto& key, essenc_array_item& rune) {
    key("count", rune.count, kNotNegativeOrZero);
    key("start_mutation", rune.start_mutation, kNotNegativeOrZero);
    key("open", rune.open, kFlagOffByDefault);
    key("bonus_array", rune.bonus_array, From::One, kAnyOrKeep);
    key("bonus_1", rune.bonus_1, kAnyOrZero);
    key("bonus_2", rune.bonus_2, kAnyOrZero);
    key("bonus_3", rune.bonus_3, kAnyOrZero);
    key("bonus_4", rune.bonus_4, kAnyOrZero);
    key("bonus_5", rune.bonus_5, kAnyOrZero);
    key("bonus_6", rune.bonus_6, kAnyOrZero);
    key("bonus_7", rune.bonus_7, kAnyOrZero);
    key("bonus_8", rune.bonus_8, kAnyOrZero);
}

// Loading takes more than this walk. restore_game then drops impossible waits and calls
// set_bonus_array, calculate_prestige and init_after_load, which therefore run on restored values.
void list_keys(auto& key) {
    // Loading goes by the size of the array in memory, not of the stored one: surplus stored
    // entries are ignored, and each missing one still goes through the rule.
    key("L1_res", L_scr_1::res, From::One, kAnyOrKeep);
    key("L2_open_people", L_scr_2::open_people, kWorkerCount);
    // No rule is given, because list_members brings one for each number of a worker.
    key("L2_peoples_array", L_scr_2::peoples_array, From::Zero);
    key("L3_gem_bonus_cost", L_scr_3::gem_bonus_cost, From::Zero, kAnyOrZero);
    key("L3_gem_bonus_count", L_scr_3::gem_bonus_count, From::Zero, kNotNegativeOrZero);
    key("L3_gem_bonus_count_upgrade_count", L_scr_3::gem_bonus_count_upgrade_count, From::Zero,
        kAnyOrZero.up_to(kLargestCounter));
    key("scr4_auto_sell_any_prise", L_scr_4::auto_sell_any_prise, kAnyOrZero);
    key("scr4_auto_sell_best_prise", L_scr_4::auto_sell_best_prise, kAnyOrZero);

    key("MP_my_kirka", main_param::my_kirka, kPickaxe);
    key("MP_total_many", main_param::total_many, kNotNegativeOrZero);
    key("sr_res_open", show_res::res_open, From::Zero, kAnyOrKeep);
    key("now_time", main_param::now_time, kNotNegativeOrKeep);
    key("total_earned_many", main_param::total_earned_many, kNotNegativeOrZero);
    key("poproshaika", main_param::poproshaika, kNotNegativeOrZero);
    key("version", main_param::version, kNotNegativeOrZero);
    key("prize_time_game", main_param::prize_time_game, kNotNegativeOrZero);
    key("prize_time_game_ad", main_param::prize_time_game_ad, kNotNegativeOrZero);

    key("now_count_prestige", L_prestige::now_count_prestige2, kNotNegativeOrZero);
    key("p_free_worker", L_prestige::free_worker, kCardLevel);
    key("p_start_many", L_prestige::start_many, kCardLevel);
    // Counted from 1 where the other cards count from 0, so its top is one higher: with 10 levels
    // it would run from 1 to 11.
    key("p_start_kirka", L_prestige::start_kirka, kPickaxe.within(1, 1 + L_card_p::count_of_levels));
    key("p_speed_work", L_prestige::speed_work, kCardLevel);
    key("p_sale_kirk", L_prestige::sale_kirk, kCardLevel);
    key("p_bonus_click", L_prestige::bonus_click, kCardLevel);
    key("p_crit_bonus_find", L_prestige::crit_bonus_find, kCardLevel);
    key("p_crit_bonus_count", L_prestige::crit_bonus_count, kCardLevel);
    key("p_bonus_meteor", L_prestige::bonus_meteor, kCardLevel);
    key("p_spend_count_prestige", L_prestige::spend_count_prestige, kNotNegativeOrZero);
    key("p_bonus_count_prestige", L_prestige::bonus_count_prestige, kNotNegativeOrZero);
    key("p_one_restart", L_prestige::one_restart, kNotNegativeOrZero);
    // Not the field of the same name in L_prestige: that one is a card's level, this one a number
    // of workers, so their limits differ.
    key("scr2_free_worker", L_scr_2::free_worker, kWorkerCount);
    key("scr2_bonus_worker", L_scr_2::bonus_worker, kWorkerCount);

    key("kirk_array", Kirka::open_kirk, From::One, kAnyOrKeep);
    // Whatever is stored for the last rune kind, drop_impossible_waits sets it to 0 after the
    // walk.
    key("array_of_mode_fuse", L_essenc::array_of_mode_fuse, From::One, kAnyOrKeep.up_to(1));
    key("kirk_array_have", Kirka::have_kirk, From::One, kAnyOrKeep);
    // Indexed by pickaxe. The value is the kind of rune in its slot, and 0 means that the slot is
    // empty.
    key("es_kirk_array", Kirka::es_kirk_array, From::One, kAnyOrKeep.up_to(kRuneKindCount));
    // Runs parallel to es_kirk_array. After the walk, a time of 50 beside an empty slot is set to
    // 0.
    key("es_kirk_time_array", Kirka::es_kirk_time_array, From::One, kNotNegativeOrKeep);
    key("essence_array", L_essenc::essenc_array, From::One);
    key("open_es_scr", L_essenc::open_es_scr, kFlagOffByDefault);
    key("open_planet_array", L_planet::open_planet, From::One, kAnyOrKeep.up_to(L_planet::max_lvl));
    key("planet_timer_array", L_planet::planet_timer, From::One, kAnyOrZero);
    key("meteor", L_planet::meteor, kAboveMinusOneOrKeep);

    key("buy_new_kirk", Buy_new_kirka::mode_buy, kAboveMinusOneOrKeep.up_to(1));
    key("sound_on", sound::on, kFlagOnByDefault);
    key("music_on", sound::mus_on, kFlagOnByDefault);
    key("show_help_first", model::show_help_first, kBelowTwoOrOne);

    key("count_real_money", real_market_l::real_money_count, kAboveMinusOneOrKeep.up_to(kLargestCounter));
    // Not bounded: an unknown mine gives no bonus, where the nearest known one would give the best.
    key("selected_items_background", real_market_l::selected_items_background, kAboveMinusOneOrKeep);
    key("open_items_part_1", real_market_l::open_items_part_1, From::Zero, kAnyOrKeep);
    key("open_items_part_2", real_market_l::open_items_part_2, From::Zero, kAnyOrKeep);
    key("open_items_part_3", real_market_l::open_items_part_3, From::Zero, kAnyOrKeep);
}

}  // namespace save
