#pragma once

#include "model/counts.h"

/// The unsold stock of each metal, over the player and all hired workers. It is a snapshot, taken every few frames,
/// which the lists show and auto-sell goes by.
namespace total_res {

inline MetalAmounts gem_array{};

void calculate();

}  // namespace total_res
