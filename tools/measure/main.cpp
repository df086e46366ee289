// The measurements of measure.py that need a hand inside the game.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include <unistd.h>

#include "frame_timer.h"
#include "runtime/files/background.h"
#include "runtime/sdl/window.h"
#include "save/save.h"
#include "support/games.h"
#include "support/player.h"
#include "support/views.h"

namespace {

constexpr int kFramesToTime = 100;

/// Prints what a frame of each view costs in a real window.
void time_drawing() {
    runtime::sdl::Window window({.title = "measure", .allows_orientation = [](runtime::Orientation) { return true; }});
    Player player;
    // Taken from the real window, so that the game is laid out for the same size as it is painted.
    player.device.screen = window.screen_size();
    player.play(games::late);
    for (const View& view : kViews) {
        view.open(player);
        // A second passes before the timing starts, so that the opening of the view is not
        // measured.
        player.wait(1);
        // The measured frame covers the update of the drawing, the painting and the presenting.
        // Game time does not advance in it, so the game's own logic is left out.
        const double ms = median_frame_ms(kFramesToTime, [&] {
            player.stage().update_drawing();
            window.painter().paint(player.stage().drawing(), player.stage().background);
            SDL_RenderPresent(window.painter().renderer());
        });
        std::printf("%.2f %s\n", ms, view.name);
        view.leave(player);
    }
}

double resident_megabytes() {
    long size = 0;
    long resident = 0;
    // The first two fields of statm are the total and the resident size, both in pages. With pages
    // of 4096 bytes, 25000 resident pages give 102.4 megabytes. If the file can't be read, the
    // result is 0.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Plays every frame of a day, changing the view each minute and drawing it, and prints the memory after each hour.
void play_a_day() {
    Player player;
    player.device.recording = false;
    player.device.screen = {1920, 1080};
    player.play(games::late);
    for (int minute = 1; minute <= 24 * 60; ++minute) {
        // The remainder walks through the views in a circle, starting with the second one, as
        // minute begins at 1.
        const View& view = kViews[minute % kViews.size()];
        view.open(player);
        for (int second = 0; second < 60; ++second) {
            player.wait(1);
            player.stage().update_drawing();
        }
        player.camera().shoot();
        // Each view is left the way it prescribes before the next minute opens another.
        view.leave(player);
        // Minutes 60, 120 and so on to 1440 print, which makes 24 lines.
        if (minute % 60 == 0) std::printf("%.1f\n", resident_megabytes());
    }
}

/// Leaves a save, made just now, in the folder that the real game would read.
void write_save(const std::filesystem::path& folder, bool late) {
    Player player;
    // Milliseconds since 1970, set before the game starts, so that the save carries the present
    // time and the real game sees no long absence.
    player.device.clock =
        std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
    player.play([late] {
        if (late) games::late();
    });
    save::autosave();
    // The save is written in the background. Copying before the writes are done could leave files
    // missing or incomplete.
    runtime::files::wait_for_writes();
    std::filesystem::create_directories(folder);
    // Without overwrite_existing the copy would throw on a folder that already holds a save. Other
    // files in the folder stay as they are.
    std::filesystem::copy(player.device.data_folder(), folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

int run(std::string_view what, const char* folder) {
    if (what == "draw") {
        time_drawing();
    } else if (what == "day") {
        // Only the two save commands need a folder; without one they fall through to the usage
        // text.
        play_a_day();
    } else if ((what == "new-save" || what == "late-save") && folder != nullptr) {
        write_save(folder, what == "late-save");
    } else {
        std::fputs("usage: oreholm_measure draw | day | new-save <folder> | late-save <folder>\n", stderr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Missing arguments become an empty command and a null folder, which run() answers with
        // the usage text.
        return run(argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : nullptr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "oreholm_measure: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
