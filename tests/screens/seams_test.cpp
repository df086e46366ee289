#include "support/seams.h"

#include "model/prestige/l_prestige.h"
#include "support/playing.h"

namespace {

using testing::IsEmpty;

constexpr int kFramesToRefresh = 11;

/// The lines that join a text to a count are read where the screens build them, in every language.
class Seams : public Playing {
protected:
    /// Each line in sight that does not read well, with what is wrong with it.
    std::vector<std::string> faults_in_sight(const std::string& language) {
        std::vector<std::string> faults;
        for (const std::string& line : texts()) {
            std::string fault = seam_fault(line, language);
            if (!fault.empty()) faults.push_back(fault.append(": \"").append(line).append("\""));
        }
        return faults;
    }
};

TEST_F(Seams, JoinedLinesReadAsTheLanguageWritesThemForAnyCount) {
    for (const std::string language : {"en", "ru", "es", "pt", "de", "fr"}) {
        for (const int count : {1, 3, 21, 54, 120}) {
            SCOPED_TRACE(language + " with " + std::to_string(count));
            one_run([&] {
                device.languages = {language};
                device.system_language = language;
                play([count] {
                    games::give_workers(count);
                    L_prestige::now_count_prestige2 = count;
                    // Enough for a reset to give crystals and to name the next goal: one more, or one percent more.
                    main_param::total_earned_many = count > 50 ? 1e15 : 1e6 * (count + 4) * (count + 4);
                });
                open_tab(Tab::Workers);
                EXPECT_THAT(faults_in_sight(language), IsEmpty()) << "the workers tab";
                open_tab(Tab::Upgrades);
                tap(picture("vkl_2_b"));
                EXPECT_THAT(faults_in_sight(language), IsEmpty()) << "the prestige page";
                tap(picture("go_menu_button"));
                tap(label(Text::Prestige));
                frames(kFramesToRefresh);
                EXPECT_THAT(faults_in_sight(language), IsEmpty()) << "the restart panel";
            });
        }
    }
}

}  // namespace
