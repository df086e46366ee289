#include "save/record.h"

#include "core/shell.h"
#include "runtime/amf3/writer.h"
#include "runtime/arithmetic.h"
#include "runtime/utf8.h"
#include "save/keys.h"

namespace save {
namespace {

using runtime::amf3::Value;

/// In bytes; several times the longest name that the game makes.
constexpr std::size_t kLongestName = 256;

template <typename T>
concept Record = std::is_same_v<T, people_array_item> || std::is_same_v<T, essenc_array_item>;

class Saver {
public:
    explicit Saver(runtime::amf3::Writer& writer) : writer_(writer) {}

    void operator()(std::string_view name, auto& field, const auto&... how) {
        writer_.member(name);
        put(field, how...);
    }

private:
    void put(double number, const Rule& /*for_loading*/) { writer_.number(number); }
    void put(const std::string& text) { writer_.string(text); }

    void put(Record auto& record) {
        writer_.begin_object();
        list_members(*this, record);
        writer_.end_object();
    }

    void put(auto& array, From first, const auto&... how) {
        writer_.begin_array(array.size());
        if (first == From::One) writer_.undefined();
        for (auto i = static_cast<std::size_t>(first); i < array.size(); ++i) put(array[i], how...);
    }

    runtime::amf3::Writer& writer_;
};

/// Walks the fields and asks the record for each, so a record of any shape costs the same few steps.
class Loader {
public:
    explicit Loader(Value object) : object_(object) {}

    void operator()(std::string_view name, auto& field, const auto&... how) const {
        take(object_[name], field, how...);
    }

private:
    static void take(Value stored, double& field, const Rule& rule) { field = rule.apply(stored.number(), field); }

    static void take(Value stored, int& field, const Rule& rule) {
        field = runtime::to_int(rule.apply(stored.number(), field));
    }

    static void take(Value stored, std::string& name) {
        if (const auto text = stored.text()) name = runtime::valid_utf8(*text, kLongestName);
    }

    static void take(Value stored, Record auto& record) {
        const Loader members(stored);
        list_members(members, record);
    }

    static void take(Value stored, auto& array, From first, const auto&... how) {
        for (auto i = static_cast<std::size_t>(first); i < array.size(); ++i) take(stored[i], array[i], how...);
    }

    Value object_;
};

/// The last kind has nothing to fuse into, and an empty slot has no rune to hand back.
void drop_impossible_waits() {
    L_essenc::essenc_array[kRuneKindCount].start_mutation = 0;
    L_essenc::array_of_mode_fuse[kRuneKindCount] = 0;
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) {
        if (Kirka::es_kirk_array[pickaxe] == 0) Kirka::es_kirk_time_array[pickaxe] = 0;
    }
}

}  // namespace

std::string encode_game() {
    runtime::amf3::Writer writer;
    writer.begin_object();
    Saver saver(writer);
    list_keys(saver);
    writer.member(kHaveSave);
    writer.number(1);
    writer.member(kSavedAt);
    writer.number(Main::now_date_time);
    writer.end_object();
    return writer.take_bytes();
}

bool holds_game(Value record) {
    return record[kHaveSave].number() == 1;
}

bool saved_later(Value record, Value other) {
    const auto time_of = [](Value saved) { return kNotNegativeOrZero.apply(saved[kSavedAt].number(), 0); };
    const double saved = time_of(record);
    // A time that is still to come was set by a clock that ran ahead, and tells nothing of which game came last.
    return holds_game(record) && saved > time_of(other) && saved <= Main::now_date_time;
}

void restore_game(Value record) {
    const Loader loader(record);
    list_keys(loader);
    drop_impossible_waits();
    L_essenc::set_bonus_array();
    L_prestige::calculate_prestige();
    L_scr_4::init_after_load();
}

}  // namespace save
