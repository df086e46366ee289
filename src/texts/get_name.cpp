/*
 * Joins one random word from each list of the player's language; the blank that ends every word
 * keeps them apart.
 */
#include "texts/get_name.h"

#include <initializer_list>

#include "core/main_param.h"
#include "runtime/device.h"

namespace get_name {
namespace {

std::string one_of_each(std::initializer_list<Words> lists) {
    std::string name;
    for (const Words words : lists) {
        // Needs random() to stay below 1: with 60 words, 0.99 gives 59, the last index.
        name += words[static_cast<std::size_t>(runtime::device().random() * static_cast<double>(words.size()))];
    }
    return name;
}

}  // namespace

std::string get_n() {
    if (main_param::this_lang == "ru") return one_of_each({rus_name, rus_fam});
    if (main_param::this_lang == "es") return one_of_each({es_name, es_fam, es_fam});
    return one_of_each({eng_name, eng_fam});
}

}  // namespace get_name
