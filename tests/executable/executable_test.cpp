/*
 * Runs the built game as a separate process on a virtual display, clicks on it, and judges it by
 * its pixels, its log, its exit status and its save files. The test process links the same model
 * and points the game at the test device's folders, so `load_save::load` here reads what the game
 * wrote there. Each such load overwrites the test's own globals, so values to be compared later
 * are copied out first.
 */
#include <chrono>
#include <numeric>
#include <thread>

#include <gmock/gmock.h>

#include "core/main_param.h"
#include "executable/desktop.h"
#include "model/digging/l_scr_1.h"
#include "model/metals/show_res.h"
#include "model/model.h"
#include "model/workers/l_scr_2.h"
#include "runtime/files/background.h"
#include "save/keys.h"
#include "save/load_save.h"
#include "support/disk.h"
#include "support/test_device.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// The real game, with its files in the test device's folders and no audio device.
class Executable : public testing::Test {
protected:
    Executable() {
        std::filesystem::create_directory(device.data_folder());
        // The game is given `device.home` as its data home; the link makes its `oreholm` folder
        // there the one that the test device uses.
        std::filesystem::create_directory_symlink(device.data_folder(), device.home / "oreholm");
        // Relative names, such as `speakers.raw` below, then land in the test's own folder.
        std::filesystem::current_path(device.home);
        setenv("XDG_DATA_HOME", device.home.c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", device.documents_folder().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "none-such", 1);
        setenv("LANG", "C", 1);
        // The game inherits this environment, so settings of the surrounding session, or of an
        // earlier test's `Desktop`, must not reach it.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "LANGUAGE",
                                 "OREHOLM_SCREEN", "OREHOLM_TRACE"})
            unsetenv(name);
    }

    Program launch() { return {{GAME_EXECUTABLE}, log}; }

    /// Waits until the game has autosaved a state in which the condition holds.
    static bool saves(const std::function<bool()>& condition) {
        return eventually([&] {
            // Starting from a fresh model keeps values of an earlier load from satisfying the
            // condition.
            model::init();
            return load_save::load() && condition();
        });
    }

    /// Whether the game has saved since the time `planted` on the clock.
    static bool has_saved_since(double planted) {
        // Reads the record alone and leaves the test's model as it is.
        const auto record = Main::save_all_game.read();
        return record && record->root[save::kSavedAt].number() > planted;
    }

    static bool shows_something(const Desktop& desktop) {
        return eventually([&] { return desktop.pixel(400, 470) != 0; });
    }

    TestDevice device;
    std::filesystem::path log = device.home / "game.log";
};

bool is_button_green(std::uint32_t color) {
    // `pixel` returns 24 bits, so the shift by 16 leaves just red. 0x30A030 passes: 160 is over
    // 100 and over twice 48.
    const std::uint32_t green = color >> 8 & 0xFF;
    return green > 100 && green > 2 * (color >> 16) && green > 2 * (color & 0xFF);
}

TEST_F(Executable, IsPlayedByRealClicksKilledAndFindsItsGameAgain) {
    // Declared before the game, so that the game is ended before its display goes.
    const Desktop desktop(device.home);
    const auto press_play = [&] { desktop.click(400, 430); };
    const auto open_tab = [&](int index) { desktop.click(85 + 158 * index, 430); };
    {
        Program game = launch();
        ASSERT_TRUE(shows_something(desktop));
        press_play();
        ASSERT_TRUE(saves([] { return model::show_help_first == 0; }));
        desktop.click(682, 32);  // how-to-play's cross
        // Each round digs 40 more times, until a save shows the find.
        ASSERT_TRUE(saves([&] {
            desktop.click(480, 180, 40);
            return show_res::is_discovered(1);
        }));
        open_tab(3);
        desktop.click(200, 335);  // Sell all
        ASSERT_TRUE(saves([] { return main_param::total_many >= 100; }));
        open_tab(1);
        ASSERT_TRUE(saves([&] {
            // The click depends on the save just loaded, so it is repeated while that save shows
            // nobody hired.
            if (L_scr_2::open_people == 0) desktop.click(640, 340);  // hire
            return L_scr_2::open_people > 0;
        }));
        // SIGKILL gives the game no chance to save on its way out, so what is found later comes
        // from autosaves.
        game.end(SIGKILL);
    }
    // With the game dead no newer save can appear, which makes this one the baseline.
    ASSERT_TRUE(saves([] { return true; }));
    const std::string first_worker = L_scr_2::peoples_array[0].name;
    const double earned = main_param::total_earned_many;
    const double last_dig = main_param::now_time;

    // Only an absence of more than half a minute is reported.
    std::this_thread::sleep_for(std::chrono::seconds(31));
    Program game = launch();
    ASSERT_TRUE(shows_something(desktop));
    press_play();
    const auto report_is_up = [&] { return is_button_green(desktop.pixel(345, 345)); };
    ASSERT_TRUE(eventually(report_is_up));
    desktop.click(400, 345);
    EXPECT_TRUE(eventually([&] { return !report_is_up(); }));

    // A later time proves that the running game wrote this save, not the one that was killed.
    ASSERT_TRUE(saves([&] { return main_param::now_time > last_dig; }));
    EXPECT_EQ(L_scr_2::peoples_array[0].name, first_worker);
    EXPECT_GE(main_param::total_earned_many, earned);
    EXPECT_EQ(game.end(SIGTERM), 0);
    EXPECT_EQ(content_of(log), "") << "without OREHOLM_TRACE the game says nothing";
}

TEST_F(Executable, PlaysSoundTracesNoKeyAndEndsWellOnInterruptOrEscape) {
    const Desktop desktop(device.home);
    setenv("OREHOLM_TRACE", "1", 1);
    setenv("OREHOLM_SCREEN", "640x480", 1);
    // SDL's disk driver writes the samples to a file, where a byte other than zero means that
    // something was played.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "speakers.raw", 1);
    {
        Program game = launch();
        ASSERT_TRUE(shows_something(desktop));
        EXPECT_EQ(desktop.pixel(40, 240), 0U) << "the window is narrower than the display";
        EXPECT_TRUE(eventually([] { return content_of("speakers.raw").find_first_not_of('\0') != std::string::npos; }));
        EXPECT_EQ(game.end(SIGINT), 0);
        EXPECT_THAT(content_of(log), HasSubstr("analytics: show_help"));
        EXPECT_THAT(content_of(log), Not(HasSubstr("session ended"))) << "opening the window is no going away";
        EXPECT_THAT(content_of(log), Not(HasSubstr(main_param::analytics_key)));
    }
    // The old window must be gone first, or its pixels would pass for those of the next launch.
    ASSERT_TRUE(eventually([&] { return desktop.pixel(400, 470) == 0; }));
    Program game = launch();
    ASSERT_TRUE(shows_something(desktop));
    desktop.xdotool({"search", "--name", "Oreholm", "windowfocus", "--sync"});
    desktop.xdotool({"sleep", "0.3", "key", "Escape"});
    EXPECT_EQ(game.wait(), 0);
}

TEST_F(Executable, EscapeKeepsTheTapsThatNoAutosaveHasWrittenYet) {
    model::init();
    model::show_help_first = 0;
    main_param::my_kirka = 3;  // The first pickaxe that finds a metal at every dig.
    load_save::save();
    // The planted save must be on disk before the game starts and looks for it.
    runtime::files::wait_for_writes();
    const Desktop desktop(device.home);
    Program game = launch();
    ASSERT_TRUE(shows_something(desktop));
    // Waiting for a fresh autosave puts the next one as far off as possible, so the digs below can
    // reach the disk just by the save on exit.
    ASSERT_TRUE(eventually([&] { return has_saved_since(device.clock); }));
    // Right after an autosave, and far quicker than the next comes round.
    desktop.click(400, 430);  // Play
    desktop.xdotool({"search", "--name", "Oreholm", "windowfocus", "--sync"});
    // One xdotool command carries both the clicks and Escape, so no time goes into starting
    // another process between them.
    desktop.xdotool(
        {"sleep", "0.3", "mousemove", "480", "180", "click", "--repeat", "8", "--delay", "20", "1", "key", "Escape"});
    EXPECT_EQ(game.wait(), 0);
    // Clears the planted model, so that the metals counted below come from the file.
    model::init();
    ASSERT_TRUE(load_save::load());
    EXPECT_GT(std::accumulate(L_scr_1::res.begin(), L_scr_1::res.end(), 0.0), 0);
}

TEST_F(Executable, SaysInOneLineWhyItCannotStart) {
    // No `Desktop` exists here and DISPLAY is unset, so the game has nowhere to open a window.
    EXPECT_EQ(launch().wait(), 1);
    EXPECT_THAT(content_of(log), MatchesRegex("oreholm: [^\n]*no display[^\n]*\n"));

    for (const char* size : {"big", "1280x", "1280x720x2", "0x0", "-800x480", "99999999999x480"}) {
        setenv("OREHOLM_SCREEN", size, 1);
        EXPECT_EQ(launch().wait(), 1) << size;
        // The pattern must match the whole log, which each launch empties, so a second line would
        // fail. The size is named although there is no display either, so it is checked first.
        EXPECT_THAT(content_of(log), MatchesRegex("oreholm: OREHOLM_SCREEN[^\n]*\n")) << size;
    }
}

TEST_F(Executable, StaysWithinThirtyMegabytes) {
    EXPECT_LE(std::filesystem::file_size(GAME_EXECUTABLE), 30'000'000U);
}

}  // namespace
