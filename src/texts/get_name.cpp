#include "texts/get_name.h"

#include <array>

#include "runtime/device.h"

namespace get_name {
namespace {

constexpr auto kFirstNames = std::to_array<std::string_view>({"Adam ", "Henry ", "Oliver ", "Thomas "});
constexpr auto kSurnames = std::to_array<std::string_view>({"Baker ", "Carter ", "Miller ", "Smith "});

std::string_view draw(Words words) {
    return words[static_cast<std::size_t>(runtime::device().random() * static_cast<double>(words.size()))];
}

}  // namespace

constinit const Words eng_name = kFirstNames;
constinit const Words eng_fam = kSurnames;

std::string get_n() {
    std::string name(draw(eng_name));
    return name.append(draw(eng_fam));
}

}  // namespace get_name
