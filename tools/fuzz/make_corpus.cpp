// make_corpus FOLDER: writes the fuzzer's first inputs there. They are late games with every key but with short
// arrays, since mutations of a whole save would nearly all land in some worker's stock.

#include <algorithm>
#include <string>

#include "runtime/amf3/writer.h"
#include "save/keys.h"
#include "support/disk.h"
#include "support/full_save.h"
#include "support/test_device.h"

namespace {

struct Abridger {
    void operator()(const char* key, auto& field, const auto&... /*how*/) {
        writer.member(key);
        put(field);
    }

    template <typename Field>
    void put(Field& field) {
        if constexpr (std::is_arithmetic_v<Field>) {
            writer.number(field + fraction);
        } else if constexpr (std::is_same_v<Field, std::string>) {
            writer.string(field);
        } else if constexpr (requires { field.size(); }) {
            const std::size_t length = field.size() == kMaxWorkers ? 2 : std::min<std::size_t>(field.size(), 10);
            writer.begin_array(length);
            for (std::size_t i = 0; i < length; ++i) put(field[i]);
        } else {
            writer.begin_object();
            save::list_members(*this, field);
            writer.end_object();
        }
    }

    /// Above 0, every number is stored as a double, which one changed byte can turn into any other.
    double fraction;
    runtime::amf3::Writer writer;
};

std::string abridged_game(double fraction) {
    Abridger abridger{fraction};
    abridger.writer.begin_object();
    save::list_keys(abridger);
    abridger.writer.end_object();
    return abridger.writer.take_bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    const std::filesystem::path folder = argv[1];
    const TestDevice device;
    model::init();
    full_save::set_up();
    put_file(folder / "all-hired", abridged_game(0));
    L_scr_2::open_people = 3;
    put_file(folder / "integers", abridged_game(0));
    put_file(folder / "doubles", abridged_game(0.25));
}
