#pragma once

#include <span>
#include <string>
#include <string_view>

/// Gives each worker a personal name, drawn at random. Russian and Spanish players get names of their own language,
/// and everybody else English ones.
namespace get_name {

/// Every entry is one word and the blank that follows it.
using Words = std::span<const std::string_view>;

extern const Words eng_name;
extern const Words eng_fam;
extern const Words rus_name;
extern const Words rus_fam;
extern const Words es_name;
extern const Words es_fam;

/// A first name and a surname (two surnames in Spanish) by `main_param::this_lang`. It ends with a blank.
std::string get_n();

}  // namespace get_name
