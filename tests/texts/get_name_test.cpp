/*
 * Checks the word lists behind the workers' names, and the names that get_n makes of them. Words
 * are decoded before they are matched against a pattern, since a Cyrillic letter takes two bytes
 * in UTF-8. The draws run on a TestDevice with fixed rolls, so each expected name can be spelled
 * out as entries of the lists.
 */
#include "texts/get_name.h"

#include <algorithm>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "core/main_param.h"
#include "letters.h"
#include "support/test_device.h"

namespace {

using namespace get_name;

long count_matching(Words words, const wchar_t* pattern) {
    const std::wregex form(pattern);
    return std::count_if(words.begin(), words.end(), [&](auto word) { return std::regex_match(letters(word), form); });
}

std::string joined(std::initializer_list<std::string_view> words) {
    std::string result;
    for (const auto word : words) result += word;
    return result;
}

TEST(WorkerNames, ListsHoldDifferentCapitalisedWordsEachWithItsBlank) {
    const struct {
        Words words;
        long size;
        std::size_t different;
        const wchar_t* form;
    } lists[] = {
        {rus_name, 60, 60, L"[А-Я][а-я]{2,9} "},    {rus_fam, 152, 152, L"[А-Я][а-я]{3,11} "},
        {eng_name, 360, 360, L"[A-Z][a-z]{2,10} "}, {eng_fam, 401, 401, L"[A-Z][A-Za-z’]{2,10} "},
        {es_name, 63, 63, L"[A-Z][a-z]{3,8} "},     {es_fam, 50, 49, L"[A-Z][a-z]{3,9} "},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.words.front());
        EXPECT_EQ(std::ssize(list.words), list.size);
        EXPECT_EQ(count_matching(list.words, list.form), list.size);
        // One word stands twice in es_fam, so its 50 entries make 49 different ones.
        EXPECT_EQ(std::set(list.words.begin(), list.words.end()).size(), list.different);
    }
    EXPECT_EQ(count_matching(eng_fam, L".*’.*"), 3);
    EXPECT_EQ(count_matching(eng_fam, L".+[A-Z].*"), 14);
}

// A code has to match whole: "ru-RU" gets an English name, as "de" does.
TEST(WorkerNames, EachWordIsOneDrawFromTheListsOfTheCurrentLanguage) {
    const struct {
        const char* code;
        long draws;
        std::string name;
    } cases[] = {
        {"ru", 2, joined({rus_name[0], rus_fam[151]})},    {"es", 3, joined({es_name[0], es_fam[49], es_fam[25]})},
        {"us", 2, joined({eng_name[0], eng_fam[400]})},    {"de", 2, joined({eng_name[0], eng_fam[400]})},
        {"ru-RU", 2, joined({eng_name[0], eng_fam[400]})},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.code);
        TestDevice device;
        // A roll is scaled by the length of the list and cut to a whole number: 0.999999 of 152
        // gives entry 151, and 0.519 of 50 is 25.95 and gives entry 25. Among these cases only the
        // Spanish name takes the third roll.
        device.roll({0, 0.999999, 0.519});
        main_param::this_lang = expected.code;
        EXPECT_EQ(get_n(), expected.name);
        EXPECT_EQ(device.draws_made, expected.draws);
    }
}

}  // namespace
