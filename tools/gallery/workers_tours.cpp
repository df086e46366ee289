/*
 * Photographs the workers tab when it is empty, early, late and on the desktop. The tours also put
 * rare cases on screen, such as a critical find and a very long name, by writing to the model's
 * static state.
 */
#include "core/main_param.h"
#include "core/shell.h"
#include "gallery.h"
#include "model/prestige/l_prestige.h"
#include "model/workers/l_scr_2.h"
#include "texts/get_name.h"

namespace {

constexpr Point kInList{400, 300};

void new_game(gallery::Visitor& visitor) {
    visitor.play();
    visitor.open_tab(Tab::Workers);
    visitor.shoot("workers-none");
}

void early(gallery::Visitor& visitor) {
    visitor.play(games::early);
    visitor.open_tab(Tab::Workers);
    visitor.wait(0.2);
    visitor.shoot("workers-early");

    L_prestige::crit_bonus_find = 1;
    // The chance and the draw of 0 must both be in place before get_gem(), so that the find comes
    // out critical.
    visitor.device.roll({0});
    L_scr_2::get_gem(1, 3);
    visitor.wait(0.45);
    visitor.shoot("workers-critical-find");
}

// Keeps the longest of a hundred thousand generated names. Length is counted in bytes, not
// letters, and of equal names the first is kept.
std::string long_name() {
    std::string longest;
    for (int i = 0; i < 100'000; ++i) {
        const std::string name = get_name::get_n();
        if (name.size() > longest.size()) longest = name;
    }
    return longest;
}

void late(gallery::Visitor& visitor) {
    visitor.play(games::late);
    // The last worker gets the long name before the tab opens. back() needs a list that is not
    // empty, so late() must have hired someone.
    L_scr_2::peoples_array.back().name = "# 300:" + long_name();
    visitor.open_tab(Tab::Workers);
    visitor.shoot("workers-late");
    // Eighty pulls of 240 make 19200 units, to bring that last worker into view.
    for (int i = 0; i < 80; ++i) visitor.drag(kInList, {0, -240});
    visitor.shoot("workers-late-end");
}

void desktop(gallery::Visitor& visitor) {
    visitor.play([] {
        games::early();
        games::give_workers(12, 3);
        // Set after the workers are given, so that the money at hand is this amount when the
        // bottom button is tapped.
        main_param::total_many = 1e15;
        main_param::worker_animate_1 = 1;
        main_param::worker_animate_2 = 1;
        Main::desk = 1;
    });
    visitor.open_tab(Tab::Workers);
    visitor.tap(visitor.picture("scr2_bottom_button"));
    visitor.wait(2.5);
    visitor.shoot("workers-desktop");
}

const gallery::Tours tours{
    {"workers-new", new_game},
    {"workers-early", early},
    {"workers-late", late},
    {"workers-desktop", desktop},
};

}  // namespace
