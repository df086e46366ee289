/*
 * Rebuilds the snapshot from zero by adding up the hired workers' stocks and the player's.
 */
#include "model/metals/total_res.h"

#include "model/digging/l_scr_1.h"
#include "model/workers/l_scr_2.h"

void total_res::calculate() {
    gem_array = {};
    for (const people_array_item& worker : L_scr_2::hired()) {
        for (int metal = 1; metal <= kMetalCount; ++metal) gem_array[metal] += worker.gem[metal];
    }
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        // A stock that is no number fails this test and stays out.
        if (L_scr_1::res[metal] > 0) gem_array[metal] += L_scr_1::res[metal];
    }
}
