/*
 * Tracks discovered metals and finds how many low ones even the weakest pickaxe in use has
 * outgrown.
 */
#include "model/metals/show_res.h"

#include <algorithm>

#include "core/main_param.h"
#include "model/pickaxes/kirka.h"
#include "model/workers/l_scr_2.h"

namespace show_res {

void init() {
    res_open = {};
}

void ef() {
    // Runs upward, so discovery moves one step a call: a found metal 5 marks 4 now and 3 next
    // time.
    for (int metal = 1; metal < kMetalCount; ++metal) {
        if (is_discovered(metal + 1)) discover(metal);
    }
}

void get_minimum_gem() {
    int weakest = main_param::my_kirka;
    for (const people_array_item& worker : L_scr_2::hired()) weakest = std::min(weakest, worker.kirka_level);

    // Metals leave the lists two at a time.
    const int out_of_reach = Kirka::first_metal(weakest) - 1;
    // A weakest pickaxe that starts at metal 6 leaves 5 out of reach, of which 4 are dropped.
    minimum_gem = out_of_reach - out_of_reach % 2;
}

int highest_discovered() {
    int metal = kMetalCount;
    while (metal > 0 && !is_discovered(metal)) --metal;
    return metal;
}

int discovered_count() {
    return static_cast<int>(std::count(res_open.begin(), res_open.end(), 1));
}

}  // namespace show_res
