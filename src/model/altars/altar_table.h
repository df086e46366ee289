#pragma once

#include "model/altars/l_planet.h"

/// The balance of the altars: every level's effect and its cost in essences.
namespace altar_table {

Numbered<L_planet::Levels, kAltarCount> build();

}  // namespace altar_table
