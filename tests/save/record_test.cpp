/*
 * Checks how a game turns into a stored record and back. Places such as "L1_res/5" name one value
 * inside a record: one helper builds a record that holds just that value, another finds the same
 * place in a decoded record. Most checks restore such a record and then look at the model, or
 * encode the game again and look up the place. The list of fields from the full save serves both
 * to fill the model and to compare it.
 */
#include "save/record.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <variant>

#include "runtime/amf3/writer.h"
#include "save/saving.h"
#include "support/disk.h"

namespace {

using namespace std::string_literals;
using runtime::amf3::Value;
using Stored = std::variant<double, std::string>;

std::vector<std::string> steps_of(const std::string& place) {
    std::vector<std::string> steps;
    std::istringstream input(place);
    for (std::string step; std::getline(input, step, '/');) steps.push_back(step);
    return steps;
}

// A step that begins with a digit is an array index, any other a member name. The step must not be
// empty.
bool is_index(const std::string& step) {
    return std::isdigit(step.front()) != 0;
}

Value look_up(Value value, const std::string& place) {
    // Each round replaces the value by its child, so the last one left is the value at the place.
    for (const std::string& step : steps_of(place)) value = is_index(step) ? value[std::stoul(step)] : value[step];
    return value;
}

/// A record that holds nothing but one value, at a place such as "essence_array/9/count".
std::string record_with(const std::string& place, const Stored& stored) {
    runtime::amf3::Writer writer;
    int open_objects = 0;
    for (const std::string& step : steps_of(place)) {
        if (is_index(step)) {
            // An array states its length up front: for index 9 it gets ten slots, nine undefined
            // ones and then the value. It needs no closing, so only objects are counted.
            writer.begin_array(std::stoul(step) + 1);
            for (int i = 0; i < std::stoi(step); ++i) writer.undefined();
        } else {
            writer.begin_object();
            writer.member(step);
            ++open_objects;
        }
    }
    if (const double* number = std::get_if<double>(&stored)) {
        writer.number(*number);
    } else {
        writer.string(std::get<std::string>(stored));
    }
    for (; open_objects > 0; --open_objects) writer.end_object();
    return writer.take_bytes();
}

void restore(const std::string& bytes) {
    save::restore_game(runtime::amf3::decode(bytes)->root);
}

void expect_full_save() {
    full_save::list_fields([](const std::string& place, const auto& field, const auto& value) {
        // The expected value is converted to the field's own type first, so that both sides are
        // compared after the same rounding.
        EXPECT_EQ(field, std::remove_cvref_t<decltype(field)>(value)) << place;
    });
}

using Record = Saving;

TEST_F(Record, LateGameComesBackWholeThroughEitherStore) {
    play([] {
        full_save::set_up();
        save::autosave();
    });
    // Each store is tried with the other one absent. The local store is read at launch, but the
    // backup only after play is pressed, hence `launch` first and `play` second.
    const std::string backed_up = content_of(backup);
    std::filesystem::remove(backup);
    launch(expect_full_save);

    std::filesystem::remove(local_store);
    put_file(backup, backed_up);
    play(expect_full_save);
}

TEST_F(Record, EachFieldIsStoredUnderItsOwnKey) {
    set_up_model();
    full_save::set_up();
    const auto record = runtime::amf3::decode(save::encode_game());
    full_save::list_fields([&](const std::string& place, const auto& field, const auto& /*value*/) {
        // Text fields and numeric fields are read from the record by different accessors.
        if constexpr (std::is_same_v<decltype(field), const std::string&>) {
            EXPECT_EQ(look_up(record->root, place).text(), field) << place;
        } else {
            EXPECT_EQ(look_up(record->root, place).number(), field) << place;
        }
    });
    // Fails when a top-level key is added or dropped, even one that the field list does not know.
    EXPECT_EQ(record->objects.front().members.size(), 53);
    EXPECT_EQ(record->root["have_save"].number(), 1);
    EXPECT_EQ(record->root["saved_at"].number(), device.clock);
    EXPECT_FALSE(record->root["L1_res"][0].number());
}

TEST_F(Record, MissingKeysFallBackEachByItsOwnRule) {
    set_up_model();
    // Names are drawn when the model is set up, and a record without names must leave them as they
    // are.
    const std::string drawn_name = L_scr_2::peoples_array[299].name;
    // Cleared beforehand, so that the sum of 3 below proves that restoring switched all three on.
    sound::on = sound::mus_on = model::show_help_first = 0;
    restore(record_with("have_save", 1.0));

    EXPECT_EQ(main_param::my_kirka, 1);
    EXPECT_EQ(L_prestige::start_kirka, 1);
    EXPECT_EQ(L_scr_4::auto_sell_best_prise, 0);
    EXPECT_EQ(main_param::version, 0);
    EXPECT_EQ(main_param::now_time, device.clock);
    EXPECT_EQ(sound::on + sound::mus_on + model::show_help_first, 3);
    EXPECT_THAT(real_market_l::open_items_part_3, ::testing::ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(L_scr_2::peoples_array[299].name, drawn_name);
    EXPECT_EQ(L_scr_2::peoples_array[299].kirka_level, 1);
}

TEST_F(Record, OddValuesAreTakenRefusedOrBounded) {
    set_up_model();
    // The bounds belong to the single field or slot. A `meteor` of -1 becomes 0 while -0.5 stays;
    // 7.9 is cut to 7 and 1e300 held at 2e9; text in place of a number gives 0. The same 5000 is
    // kept for `start_mutation` in slot 8 and dropped in slot 9.
    const struct {
        const char* place;
        Stored stored;
        double loaded;
    } cases[] = {
        {"MP_total_many", -1.0, 0},
        {"MP_total_many", INFINITY, 0},
        {"MP_total_many", "500", 0},
        {"now_time", NAN, device.clock},
        {"now_time", -1.0, device.clock},
        {"meteor", -1.0, 0},
        {"meteor", -0.5, -0.5},
        {"sound_on", -1.0, 1},
        {"show_help_first", -3.0, -3},
        {"show_help_first", 2.0, 1},
        {"count_real_money", 7.9, 7},
        {"count_real_money", 1e300, 2e9},
        {"selected_items_background", 7.0, 7},
        {"MP_my_kirka", 0.0, 1},
        {"MP_my_kirka", 64.0, 63},
        {"p_start_kirka", 0.0, 1},
        {"p_start_kirka", 28.0, 27},
        {"p_speed_work", 27.0, 26},
        {"L2_open_people", 301.0, 300},
        {"L2_open_people", -5.0, 0},
        {"L1_res/5", -2.0, -2},
        {"L1_res/5", NAN, 0},
        {"L2_peoples_array/2/gem/5", -2.0, 0},
        {"L2_peoples_array/2/kirka_level", 1e18, 63},
        {"L2_peoples_array/2/kirka_level", -1.0, 1},
        {"L2_peoples_array/2/new_gem", 99.0, 63},
        {"open_planet_array/9", 81.0, 80},
        {"open_planet_array/9", -1.0, 0},
        {"es_kirk_array/63", 10.0, 9},
        {"es_kirk_time_array/4", 5000.0, 0},
        {"essence_array/8/start_mutation", 5000.0, 5000},
        {"essence_array/9/start_mutation", 5000.0, 0},
        {"array_of_mode_fuse/9", 1.0, 0},
        {"essence_array/9/bonus_array/1", 1e6, 35},
    };
    for (const auto& odd : cases) {
        // A run of its own for each case keeps one odd value from leaking into the next.
        one_run([&] {
            restore(record_with(odd.place, odd.stored));
            // Saving again shows the value as the model took it, at the same place it came from.
            const auto saved_again = runtime::amf3::decode(save::encode_game());
            EXPECT_EQ(look_up(saved_again->root, odd.place).number(), odd.loaded) << odd.place;
        });
    }
}

TEST_F(Record, NamesAreMadeValidTextOfABoundedLength) {
    set_up_model();
    // Each byte that cannot be decoded becomes one U+FFFD, so an encoded surrogate of three bytes
    // gives three. In the last case the two-byte "Я" does not fit: it is dropped whole rather than
    // split, and nothing after it is taken.
    const std::pair<std::string, std::string> cases[] = {
        {"Я’\U0001F600", "Я’\U0001F600"},
        {"a\xFFz\xD0", "a\uFFFDz\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {std::string(255, 'a') + "Яb", std::string(255, 'a')},
    };
    for (const auto& [stored, loaded] : cases) {
        restore(record_with("L2_peoples_array/0/name", stored));
        EXPECT_EQ(L_scr_2::peoples_array[0].name, loaded);
    }
}

TEST_F(Record, WorkersWhoShareOneStoredObjectGoTheirOwnWays) {
    // In AMF3 an object marker followed by an even number refers back to an earlier object,
    // numbered in order of appearance. The record is 0, the array 1 and w 2, so 04 means w again
    // and 00 the record itself.
    set_up_model();
    // {L2_peoples_array: [w, w, the record itself]} where w = {gem: {"5": 9}}
    restore("\x0A\x0B\x01\x21L2_peoples_array\x09\x07\x01"s + "\x0A\x01\x07gem\x09\x01\x03" + "5\x04\x09\x01\x01" +
            "\x0A\x04" + "\x0A\x00"s + "\x01");
    // Must not show in the second worker, though both came from the same stored object. The record
    // standing in as the third worker has no `gem` and gives 0.
    L_scr_2::peoples_array[0].gem[5] += 1;
    EXPECT_EQ(L_scr_2::peoples_array[0].gem[5], 10);
    EXPECT_EQ(L_scr_2::peoples_array[1].gem[5], 9);
    EXPECT_EQ(L_scr_2::peoples_array[2].gem[5], 0);
}

TEST_F(Record, CrystalsDueAndPricesFollowFromWhatWasLoaded) {
    play([] {
        // Sets only what the crystals and the price depend on; the next run has to work out both
        // by itself, as early as the title menu.
        main_param::total_earned_many = 1e9;
        L_prestige::now_count_prestige2 = 10;
        L_planet::open_planet[L_planet::number(Altar::Earth)] = 1;
        save::autosave();
    });
    launch([] {
        EXPECT_EQ(L_prestige::total_count_prestige, 29);
        EXPECT_DOUBLE_EQ(L_scr_4::array_price_all_gem_now[1], 100 * 1.5 * 1.3);
    });
}

}  // namespace
