/*
 * Puts every altar at level 0 with its balance table, and judges from essences and revealed
 * pickaxes whether the altars are unlocked.
 */
#include "model/altars/l_planet.h"

#include "model/altars/altar_table.h"
#include "model/pickaxes/kirka.h"

namespace L_planet {

void init() {
    open_planet = {};
    planet_timer = {};
    data_p = altar_table::build();
}

bool altars_unlocked() {
    return Kirka::open_kirk[Kirka::kFirstEssencePickaxe] > 0 || meteor > 0;
}

void clear_lone_essence() {
    if (meteor == 1 && Kirka::open_kirk[Kirka::kFirstEssencePickaxe] == 0) meteor = 0;
}

}  // namespace L_planet
