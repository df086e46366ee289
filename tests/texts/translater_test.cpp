/*
 * Checks which language the game takes from the device, and what each translation holds. The
 * wordings sit in one shared table, Translater::all_texts, which outlives a test, so each test
 * lays its language before it reads. The first tests go through choose_language with a TestDevice;
 * the Translation suite calls a language's own function and compares the result with the English
 * slot by slot. The differences must equal the sets in kLanguages exactly, so one that disappears
 * fails a test just as a new one does.
 */
#include "texts/translater.h"

#include <algorithm>
#include <regex>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/main_param.h"
#include "letters.h"
#include "support/test_device.h"

namespace {

using Translater::text;
using Texts = std::set<Text>;

// The device is gone when this returns, but the table stays, so text() goes on giving the chosen
// language.
void start_in(const std::string& language) {
    TestDevice device;
    device.languages = {language};
    Translater::choose_language();
}

// A preferred code is cut at its hyphen and compared with its case: "ru-RU" becomes "ru", while
// "RU-ru" becomes "RU", which has no translation and gets the English wording. An empty preferred
// code still wins over the system's. With no preferred language the system's code is taken whole,
// so "fr-FR" is not cut and gives English.
TEST(LanguageChoice, FollowsTheFirstPreferredLanguageOrElseTheSystem) {
    const struct {
        std::vector<std::string> preferred;
        const char* system;
        const char* code;
        const char* play;
        const char* font;
    } cases[] = {
        {{"ru-RU", "de"}, "en", "ru", "Играть", "Verdana"},
        {{"pt-BR"}, "en", "pt", "Jogar", "Cocogoose"},
        {{"de-AT"}, "en", "de", "Spielen", "Verdana"},
        {{"es-419"}, "en", "es", "Jugar", "Cocogoose"},
        {{"fr-CA"}, "en", "fr", "Jouer", "Verdana"},
        {{"it-IT", "fr"}, "fr", "it", "Play", "Cocogoose"},
        {{"RU-ru"}, "ru", "RU", "Play", "Cocogoose"},
        {{""}, "ru", "", "Play", "Cocogoose"},
        {{}, "fr", "fr", "Jouer", "Verdana"},
        {{}, "fr-FR", "fr-FR", "Play", "Cocogoose"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.code);
        TestDevice device;
        device.languages = expected.preferred;
        device.system_language = expected.system;
        Translater::choose_language();
        EXPECT_EQ(main_param::this_lang, expected.code);
        EXPECT_EQ(text(Text::Play), expected.play);
        EXPECT_EQ(main_param::font_main_name, expected.font);
    }
}

TEST(TextFamilies, AreFoundByTheirMembersNumber) {
    start_in("en");
    const std::pair<Text, const char*> cases[] = {
        {texts::altar_name(1), "Water altar"},
        {texts::altar_name(9), "Moon altar"},
        {texts::altar_effect(5), "Effect: worker price reduction."},
        {texts::card_name(1), "Starting money after a restart:"},
        {texts::card_name(6), "More mining per click"},
        {texts::card_name(7), "Chance to find bonus metals"},
        {texts::card_name(8), "Quantity of bonus metals"},
        {texts::card_name(9), "Growth of essence mining"},
        {texts::item_name(7), "Halvercrest"},
        {texts::item_details(0), "Workers find 20% more resources"},
        {texts::background_name(0), "Basic theme"},
        {texts::background_details(6), "1000% more of all metals mined"},
        {texts::pack_name(7), ""},
    };
    for (const auto& [which, wording] : cases) EXPECT_EQ(text(which), wording);
}

TEST(WordOrder, RussianPutsItsWordsOnTheOtherSideOfANumber) {
    // The number stands between two texts, and a language may leave either one empty: English has
    // no CheaperBeforeFactor, Russian no CheaperAfterFactor. The lambdas read the table when they
    // are called, so the same three serve both languages.
    const auto cheaper = [] { return text(Text::CheaperBeforeFactor) + "5" + text(Text::CheaperAfterFactor); };
    const auto missing = [] { return text(Text::MissingBeforeCount) + "5" + text(Text::MissingAfterCount); };
    const auto hidden = [] {
        return text(Text::HiddenPickaxesBeforeCount) + "9" + text(Text::HiddenPickaxesAfterCount);
    };
    start_in("ru");
    EXPECT_EQ(cheaper(), "Цену делят на\u00A05");
    EXPECT_EQ(missing(), "Не хватает: 5");
    EXPECT_EQ(hidden(), "Скрыто устаревших кирок: 9. Показать их?");
    start_in("en");
    EXPECT_EQ(cheaper(), "5 times cheaper");
    EXPECT_EQ(missing(), "You need: 5 more");
    EXPECT_EQ(hidden(), "9 old pickaxes are hidden. Show them?");
}

TEST(Credits, StayEnglishAndRussianAddsALineForTheMusic) {
    for (const char* language : {"en", "es", "pt", "de", "fr"}) {
        start_in(language);
        EXPECT_EQ(text(Text::Credits), "Developer - Brastovel") << language;
    }
    start_in("ru");
    EXPECT_TRUE(text(Text::Credits).starts_with("Developer - Brastovel\rМузыка"));
}

TEST(Russian, BindsEveryShortPrepositionToTheWordAfterIt) {
    // A preposition of one or two letters, small or capital, and a plain blank after it, at which a line could break.
    const std::wregex loose(
        L"(^|[^А-яЁё])([Вв][Оо]?|[Кк][Оо]?|[Сс][Оо]?|[Уу]|[Оо][Бб]?|"
        L"[Пп][Оо]|[Нн][Аа]|[Зз][Аа]|[Ии][Зз]|[Дд][Оо]|[Оо][Тт]) ");
    // The group before the preposition keeps the end of a longer word from matching; it names Ё
    // and ё because they lie outside А-я. A no-break space is not the pattern's plain blank, so a
    // preposition bound with one passes.
    start_in("ru");
    for (const std::string& wording : Translater::all_texts) {
        EXPECT_FALSE(std::regex_search(letters(wording), loose)) << wording;
    }
}

/// English runs a countdown's units into their numbers, "0min 9sec"; the other languages part them with a blank.
const Texts kSpacedUnits = {Text::GiftHoursAfterCount, Text::GiftMinutesAfterCount, Text::GiftSecondsAfterCount,
                            Text::WaitMinutesAfterCount, Text::WaitSecondsAfterCount};

// Adds the units to a copy of the language's own exceptions. kSpacedUnits must stay defined above
// kLanguages, whose initialisation calls this: such objects are initialised in the order of their
// definitions.
Texts with_spaced_units(Texts texts) {
    texts.insert(kSpacedUnits.begin(), kSpacedUnits.end());
    return texts;
}

/// A translation, and the texts in which it departs from the form of the English.
struct Language {
    const char* code;
    void (*lay)();
    Texts left_out = {Text::Credits};
    Texts added = {};
    // This set and the two after it can hold only texts that both languages have, as differing_in
    // passes over the rest.
    Texts other_breaks = {};
    Texts other_blanks = {};
    Texts other_numbers = {};
};

// Designated initialisers must keep the order of the fields in Language, and an unnamed set of
// other_ texts stays empty. French does without with_spaced_units, so its countdown units must
// begin and end as the English ones do.
const Language kLanguages[] = {
    {.code = "ru",
     .lay = Translater::to_rus,
     .left_out = {Text::CheaperAfterFactor, Text::MissingAfterCount, Text::OreAfterAmount,
                  Text::CrystalsLeftAfterCount},
     .added = {Text::CheaperBeforeFactor, Text::HiddenPickaxesBeforeCount, Text::GoToMobileVersion,
               Text::KeepPlayingHere, Text::SpareBackground, Text::CrystalPack, Text::EssencePack, Text::RunePack,
               Text::MoneyBag, Text::CrystalPackDetails, Text::EssencePackDetails, Text::RunePackDetails,
               Text::CheaperBeforeFactorAfterColon},
     .other_breaks = {Text::AutoSellAtGoodPrice, Text::AutoSellAtAnyPrice, Text::GoToRuneSelection, Text::BuyOnePickaxe,
                      Text::UpgradeAltar, Text::Credits},
     .other_blanks = with_spaced_units({Text::HiddenPickaxesAfterCount}),
     .other_numbers = {Text::FusionTitle}},
    {.code = "es",
     .lay = Translater::to_es2,
     .left_out = {Text::Credits, Text::CrystalsLeftAfterCount},
     .other_blanks = with_spaced_units({Text::CheaperAfterFactor})},
    {.code = "pt",
     .lay = Translater::to_pt,
     .left_out = {Text::Credits, Text::MissingAfterCount, Text::CrystalsLeftAfterCount},
     .other_blanks = with_spaced_units({Text::CheaperAfterFactor})},
    {.code = "de",
     .lay = Translater::to_de,
     .left_out = {Text::Credits, Text::MissingAfterCount, Text::CrystalsLeftAfterCount},
     .other_breaks = {Text::GoToPrestige, Text::BuyNewRunes, Text::NotEnoughRunesToFuse, Text::GoToRuneSelection,
                      Text::BuyOnePickaxe, Text::HelpUpgrades, Text::UpgradeAltar},
     .other_blanks = with_spaced_units({Text::CheaperAfterFactor})},
    {.code = "fr",
     .lay = Translater::to_fr,
     .left_out = {Text::Credits, Text::CrystalsLeftAfterCount},
     .other_breaks = {Text::AdvertNotAvailable},
     .other_blanks = {Text::CheaperAfterFactor},
     .other_numbers = {Text::LockedUntilThousandCrystals}},
};

/// Lays the language on an empty table, so that no English can cover a gap in it.
class Translation : public testing::TestWithParam<Language> {
protected:
    // The English has to be laid first and moved out, which leaves the table empty for the
    // translation. googletest builds a new fixture for each test, so no test sees what another
    // left in the table.
    Translation() {
        Translater::Initialization();
        english_ = std::exchange(Translater::all_texts, {});
        GetParam().lay();
    }

    /// The texts for which `holds(english, translated)`.
    Texts texts_where(const auto& holds) const {
        Texts found;
        for (std::size_t slot = 0; slot < english_.size(); ++slot) {
            if (holds(english_[slot], Translater::all_texts[slot])) found.insert(static_cast<Text>(slot));
        }
        return found;
    }

    /// The texts that both languages have, and whose `trait` differs between them.
    Texts differing_in(const auto& trait) const {
        return texts_where([&](const auto& english, const auto& translated) {
            // The checks for empty texts must come first: `blanks` calls back(), which is
            // undefined on an empty string.
            return !english.empty() && !translated.empty() && trait(english) != trait(translated);
        });
    }

private:
    decltype(Translater::all_texts) english_;
};

TEST_P(Translation, CoversTheEnglishTexts) {
    const auto left_out = [](const auto& english, const auto& own) { return !english.empty() && own.empty(); };
    const auto added = [](const auto& english, const auto& own) { return english.empty() && !own.empty(); };
    EXPECT_EQ(texts_where(left_out), GetParam().left_out);
    EXPECT_EQ(texts_where(added), GetParam().added);
}

TEST_P(Translation, KeepsTheBreaksBlanksAndNumbersOfTheEnglish) {
    const auto breaks = [](const std::string& wording) { return std::count(wording.begin(), wording.end(), '\r'); };
    // Blanks at the edges matter where a text is joined to a number: " times cheaper" gives (true,
    // false). A no-break space does not count.
    const auto blanks = [](const std::string& wording) { return std::pair(wording[0] == ' ', wording.back() == ' '); };
    // Each run without digits shrinks to one blank, which leaves the numbers in their order. The
    // blanks added around the wording make its edges alike: "1000% more" and "more by 1000%" both
    // become " 1000 ", while without them the first would start with a digit and the second with a
    // blank.
    const std::regex words("[^0-9]+");
    const auto numbers = [&](const std::string& wording) {
        return std::regex_replace(" " + wording + " ", words, " ");
    };
    EXPECT_EQ(differing_in(breaks), GetParam().other_breaks);
    EXPECT_EQ(differing_in(blanks), GetParam().other_blanks);
    EXPECT_EQ(differing_in(numbers), GetParam().other_numbers);
}

TEST_P(Translation, UsesOnlyLettersThatTheFontsHave) {
    // The whole text must match, and the star lets the empty slots of left-out texts through.
    // Small ё is allowed but capital Ё is not, and œ lies beyond ÿ, so a text with either fails.
    const std::wregex drawable(L"[\r -~\u00A0¡¿À-ÿА-яё’–—„“”«»]*");
    for (const std::string& wording : Translater::all_texts) {
        EXPECT_TRUE(std::regex_match(letters(wording), drawable)) << wording;
    }
}

// The code becomes the end of the test's name, as in CoversTheEnglishTexts/ru, so it must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, Translation, testing::ValuesIn(kLanguages),
                         [](const auto& test) { return test.param.code; });

}  // namespace
