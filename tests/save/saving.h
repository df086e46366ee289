/*
 * Base for tests that play the game in processes of their own on a test device. A launch builds
 * the model, starts the saving code and hands over at the title menu; playing also presses play,
 * where the backup may come in. Nothing in memory passes from one run to the next, only files.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/shell.h"
#include "save/load_save_air.h"
#include "save/save.h"
#include "support/full_save.h"
#include "support/runs.h"
#include "support/test_device.h"

class Saving : public ::testing::Test {
protected:
    void set_up_model() {
        model::init();
        Main::now_date_time = device.clock;
        main_param::init();
    }

    /// A run of the game, in a process of its own, up to the title menu.
    void launch(const std::function<void()>& at_title_menu) {
        one_run([&] {
            set_up_model();
            save::start_up();
            at_title_menu();
        });
    }

    static void press_play() {
        // Leaves a game alone that was already loaded at start-up.
        if (main_param::loads_now == 0) load_save_air::load();
    }

    void play(const std::function<void()>& in_game) {
        launch([&] {
            press_play();
            in_game();
        });
    }

    static void autosave() {
        save::autosave();
        // Lets a test look at the files and traces within the same run.
        runtime::files::wait_for_writes();
    }

    TestDevice device;
    const std::filesystem::path data = device.data_folder();
    const std::filesystem::path documents = device.documents_folder();
    const std::filesystem::path local_store = data / "njz90634828114puaefc78_nzcn6";
    const std::filesystem::path backup = documents / "rsweks2.bin2";
};
