#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/prestige/l_prestige.h"
#include "runtime/files/background.h"
#include "save/save.h"
#include "support/playing.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kDiceFromTheSave = 7;
/// The market first moves three seconds after the game starts, and every three seconds after that. Both runs look
/// once its first move has reached the screens and before its second: the play up to the kept save is shorter than
/// two seconds.
constexpr double kSecondsBeforeTheLook = 4;
constexpr Point kMineMouth{400, 260};
/// A draw that finds the best metal the pickaxe can.
constexpr double kBestFind = 0;
constexpr std::array kTabs{Tab::Mine, Tab::Workers, Tab::Upgrades, Tab::Sell, Tab::Runes};
/// A point on each list that scrolls: the metals beside the mine, the workers, the upgrades and the market.
constexpr std::array<std::pair<Tab, Point>, 4> kLists{
    {{Tab::Mine, {150, 200}}, {Tab::Workers, {400, 300}}, {Tab::Upgrades, {368, 300}}, {Tab::Sell, {320, 300}}}};

struct Situation {
    const char* name;
    void (*game)();
    int resets;
};

void PrintTo(const Situation& situation, std::ostream* out) {
    *out << situation.name;
}

/// A reset starts the game over within the run, with no restart: each tab must then show what a fresh start of the
/// same save shows.
class AfterAReset : public Playing, public testing::WithParamInterface<Situation> {
protected:
    /// Every text and picture in sight on each tab, and where it stands, once the screens have had time to refresh.
    std::vector<std::string> every_tab() {
        wait(kSecondsBeforeTheLook);
        std::vector<std::string> seen;
        for (const Tab tab : kTabs) {
            open_tab(tab);
            seen.push_back("tab " + std::to_string(static_cast<int>(tab)));
            for (const runtime::DisplayObject* thing : in_sight()) {
                const auto* field = dynamic_cast<const runtime::TextField*>(thing);
                const Point at = centre_of(*thing);
                seen.push_back((field != nullptr ? "[" + field->text() + "]" : thing->name) + " at " +
                               std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)));
            }
        }
        return seen;
    }

    /// Leaves every list scrolled down, as a player who looked through them does.
    void scroll_every_list() {
        for (const auto& [tab, list] : kLists) {
            open_tab(tab);
            drag(list, {0, -240});
        }
    }

    /// A reset leaves no metal discovered, and the metals column, with no row to show, lays itself out at the top by
    /// itself. So the player resets from the prestige page, where the column is hidden, and digs at once: the column
    /// next lays out with a find to show, from where the reset left it.
    void reset() {
        scroll_every_list();
        open_tab(Tab::Upgrades);
        tap(picture("vkl_2_b"));
        tap(label(Text::GoToPrestige));
        tap(label(Text::Reset));
        device.roll({kBestFind});
        tap(kMineMouth);
    }

    /// The save as the reset left it, before the game went on.
    void keep_the_save() {
        save::autosave();
        runtime::files::wait_for_writes();
        fs::copy(device.data_folder(), kept_save(), fs::copy_options::recursive);
        device.seed(kDiceFromTheSave);
    }

    void start_from_the_kept_save() {
        fs::remove_all(device.data_folder());
        fs::copy(kept_save(), device.data_folder(), fs::copy_options::recursive);
        start();
        tap(label(Text::Play));
        device.seed(kDiceFromTheSave);
    }

    fs::path kept_save() const { return device.home / "kept_save"; }
    fs::path shown_after_reset() const { return device.home / "shown_after_reset"; }
};

TEST_P(AfterAReset, EveryTabShowsWhatAFreshStartOfTheSameSaveShows) {
    one_run([&] {
        play(GetParam().game);
        for (int reset_count = 0; reset_count < GetParam().resets; ++reset_count) reset();
        keep_the_save();
        std::ofstream file(shown_after_reset());
        for (const std::string& line : every_tab()) file << line << '\n';
    });
    one_run([&] {
        start_from_the_kept_save();
        std::ifstream file(shown_after_reset());
        std::vector<std::string> after_reset;
        for (std::string line; std::getline(file, line);) after_reset.push_back(line);
        EXPECT_EQ(every_tab(), after_reset);
    });
}

/// Late in the game a reset hands out free workers, whose digging between reset and look follows timers that the two
/// runs do not share; without them the late game keeps all else it carries across a reset.
void late_without_free_workers() {
    games::late();
    L_prestige::free_worker = 0;
}

INSTANTIATE_TEST_SUITE_P(Games, AfterAReset,
                         testing::Values(Situation{"Early", games::early, 1},
                                         Situation{"Late", late_without_free_workers, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
